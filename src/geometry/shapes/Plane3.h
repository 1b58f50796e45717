#pragma once

#include "geometry/shapes/SideQueries.h"

namespace undercut::geometry {

/// The points p with Dot(normal, p) = constant. Distances are true ones for a normal of unit length, which only the
/// three-point constructor makes: the others keep the normal as given.
struct Plane3 : SideQueries<Plane3, Vector3> {
    Plane3() = default;
    Plane3(Vector3 normal, float constant) : normal(normal), constant(constant) {}
    Plane3(Vector3 normal, Vector3 point) : normal(normal), constant(Dot(normal, point)) {}
    /// The normal is zero when the points lie on a line.
    Plane3(Vector3 p0, Vector3 p1, Vector3 p2) : Plane3(UnitCross(p1 - p0, p2 - p0), p0) {}

    Vector3 GetNormal() const { return normal; }
    /// Positive on the side that the normal points to.
    float GetSignedDistance(Vector3 point) const { return Dot(normal, point) - constant; }
    float GetDistance(Vector3 point) const { return std::abs(GetSignedDistance(point)); }
    Vector3 ProjectPoint(Vector3 point) const { return point - normal * GetSignedDistance(point); }
    /// A right-handed orthonormal frame whose n is the normal.
    void GetBasis(Vector3& u, Vector3& v, Vector3& n) const;
    std::string ToString() const;

    Vector3 normal;
    float constant = 0;
};

}  // namespace undercut::geometry
