#pragma once

#include "base/Vector.h"

namespace undercut::geometry {

/// The points p with Dot(normal, p) = constant. The normal is of unit length.
struct Plane3 {
    Plane3() = default;
    Plane3(Vector3 normal, float constant) : normal(normal), constant(constant) {}
    Plane3(Vector3 normal, Vector3 point) : normal(normal), constant(Vector3::Dot(normal, point)) {}

    /// Positive on the side that the normal points to.
    float GetSignedDistance(Vector3 point) const { return Vector3::Dot(normal, point) - constant; }
    Vector3 ProjectPoint(Vector3 point) const;

    Vector3 normal;
    float constant = 0;
};

}  // namespace undercut::geometry
