/*
 * Supplies the vector helpers for normalising, building a basis around a direction, and flattening
 * space onto two coordinates. Vectors too short to have a direction become zero instead of being
 * divided by their length.
 */
#include "geometry/math/VectorMath.h"

#include <fmt/format.h>

#include <cmath>

#include "geometry/math/ScalarMath.h"

namespace undercut::geometry::VectorMath {

template <class V>
float Normalize(V& v, float epsilon) {
    // Returns the length from before the change. `epsilon` must be above 0 for a zero vector to be
    // caught.
    const float length = v.Magnitude();
    if (length < epsilon) {
        v = V{};
        return 0;
    }
    v = v * (1 / length);
    return length;
}
// The body lives here, so each vector type used elsewhere needs its own instantiation.
template float Normalize(Vector2&, float);
template float Normalize(Vector3&, float);

Vector3 UnitCross(Vector3 a, Vector3 b) {
    Vector3 cross = Cross(a, b);
    Normalize(cross, ZeroTolerance);
    return cross;
}

void CompleteBasis(Vector3& u, Vector3& v, Vector3 w) {
    // Leaving out the smaller of x and y keeps the root at least 0.707 for a unit w. For (0, 0,
    // 1), u is (-1, 0, 0) and v is (0, -1, 0).
    if (std::abs(w.x) >= std::abs(w.y)) {
        const float k = ScalarMath::InvSqrt(w.x * w.x + w.z * w.z);
        u = {-w.z * k, 0, w.x * k};
    } else {
        const float k = ScalarMath::InvSqrt(w.y * w.y + w.z * w.z);
        u = {0, w.z * k, -w.y * k};
    }
    v = Cross(w, u);
}

ProjectionPlane GetProjectionPlane(Vector3 normal) {
    const float x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
    // Drops the normal's largest component, by which Flattening::Lift later divides: (0, 0.6, 0.8)
    // gives XY.
    if (std::max(x, y) < z) return ProjectionPlane::XY;
    return y > x ? ProjectionPlane::XZ : ProjectionPlane::YZ;
}

Vector2 ToVector2(Vector3 v, ProjectionPlane plane) {
    switch (plane) {
        case ProjectionPlane::XY: return {v.x, v.y};
        case ProjectionPlane::XZ: return ToVector2XZ(v);
        case ProjectionPlane::YZ: break;
    }
    return ToVector2YZ(v);
}

Vector2 ToVector2XZ(Vector3 v) {
    return {v.x, v.z};
}

Vector2 ToVector2YZ(Vector3 v) {
    return {v.y, v.z};
}

Vector3 ToVector3(Vector2 v) {
    return {v.x, v.y, 0};
}

std::string ToString(Vector2 v) {
    return fmt::format("({}, {})", v.x, v.y);
}

std::string ToString(Vector3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

}  // namespace undercut::geometry::VectorMath
