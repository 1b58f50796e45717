#pragma once

#include "geometry/math/VectorMath.h"

namespace undercut::geometry {

/// A circle in space, lying in the plane of two perpendicular unit axes.
struct Circle3 {
    Circle3() = default;
    Circle3(Vector3 center, Vector3 axis0, Vector3 axis1, float radius);
    Circle3(Vector3 center, Vector3 normal, float radius);

    // Of a triangle. A flat one gives false and all zeros.
    static bool CreateCircumscribed(Vector3 p0, Vector3 p1, Vector3 p2, Circle3& circle);
    static bool CreateInscribed(Vector3 p0, Vector3 p1, Vector3 p2, Circle3& circle);

    /// The point of the rim at an angle, in radians from `axis0`.
    Vector3 Eval(float angle) const;
    /// To the disk when `solid`, else to its rim.
    float DistanceTo(Vector3 point, bool solid = true) const;
    std::string ToString() const;

    Vector3 center;
    Vector3 axis0;
    Vector3 axis1;
    Vector3 normal;
    float radius = 0;
};

}  // namespace undercut::geometry
