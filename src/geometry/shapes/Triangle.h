#pragma once

#include <array>

#include "geometry/math/VectorMath.h"

namespace undercut::geometry {

enum class Orientation { Clockwise = 0, CounterClockwise = 1, None = 2 };

/// Positive when the point lies to the right of the edge, negative to its left.
constexpr float EdgeSide(Vector2 from, Vector2 to, Vector2 point) {
    return DotPerp(point - from, to - from);
}

/// Three corners in order.
template <class V>
struct Triangle {
    Triangle() = default;
    Triangle(V v0, V v1, V v2) : v0(v0), v1(v1), v2(v2) {}

    std::array<V, 3> GetVertices() const { return {v0, v1, v2}; }
    V EvalBarycentric(float c0, float c1) const { return v0 * c0 + v1 * c1 + v2 * (1 - c0 - c1); }
    /// The corners' weights in the point, or in its foot on their plane. A flat triangle gives no numbers.
    Vector3 CalcBarycentricCoords(V point) const { return CalcBarycentricCoords(point, v0, v1, v2); }
    static Vector3 CalcBarycentricCoords(V point, V a, V b, V c);
    Vector3 CalcAnglesDeg() const;
    std::string ToString() const;

    V v0, v1, v2;
};
using Triangle3 = Triangle<Vector3>;

/// A triangle of the plane, which has a winding and an inside.
struct Triangle2 : Triangle<Vector2> {
    using Triangle::Triangle;

    /// Twice the area, positive when counter-clockwise.
    float CalcDeterminant() const { return DotPerp(v1 - v0, v2 - v0); }
    Orientation GetOrientation(float epsilon = ZeroTolerance) const;

    // For a known winding: +1 outside, -1 inside, 0 on the boundary.
    int ClassifyPointCCW(Vector2 point, float epsilon = ZeroTolerance) const;
    int ClassifyPointCW(Vector2 point, float epsilon = ZeroTolerance) const;
    bool ContainsCCW(Vector2 point) const { return ClassifyPointCCW(point, 0) <= 0; }
    bool ContainsCW(Vector2 point) const { return ClassifyPointCW(point, 0) <= 0; }
    /// For either winding. The boundary belongs to a counter-clockwise triangle only.
    bool Contains(Vector2 point) const;
};

}  // namespace undercut::geometry
