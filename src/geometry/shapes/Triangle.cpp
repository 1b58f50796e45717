/*
 * Computes corner weights, angles, winding and point containment for triangles. The tests in the
 * plane rest on the sign of EdgeSide, so the inside of a counter-clockwise triangle is negative
 * for its three edges and that of a clockwise one is positive. A caller picks the classifier that
 * fits the winding, which GetOrientation tells, or uses Contains for either.
 */
#include "geometry/shapes/Triangle.h"

#include <fmt/format.h>

namespace undercut::geometry {

template <class V>
Vector3 Triangle<V>::CalcBarycentricCoords(V point, V a, V b, V c) {
    const V edge0 = b - a, edge1 = c - a, offset = point - a;
    const float d00 = Dot(edge0, edge0), d11 = Dot(edge1, edge1), d01 = Dot(edge0, edge1);
    const float scale = 1 / (d00 * d11 - d01 * d01);
    const float d20 = Dot(edge0, offset), d21 = Dot(edge1, offset);
    // Solves offset = weight1 * edge0 + weight2 * edge1 after taking its dot product with each
    // edge, which also removes any part of the offset that stands off the plane. For a (0, 0), b
    // (2, 0), c (0, 4) and the point (1, 1), scale is 1/64 and the weights are 0.25, 0.5, 0.25.
    const float weight1 = scale * (d11 * d20 - d01 * d21);
    const float weight2 = scale * (d00 * d21 - d01 * d20);
    return {1 - weight1 - weight2, weight1, weight2};
}

template <class V>
Vector3 Triangle<V>::CalcAnglesDeg() const {
    // By the law of cosines; the third angle makes up the sum. Rounding can carry the cosine of a corner of a thin
    // triangle just past 1 or -1, where it has no angle.
    const auto angle = [](float cosine) { return std::acos(Math::Clamp(cosine, -1.0f, 1.0f)) * Math::Rad2Deg; };
    const float sqr02 = (v2 - v0).SqrMagnitude(), sqr01 = (v1 - v0).SqrMagnitude(), sqr12 = (v2 - v1).SqrMagnitude();
    const float twice01 = 2 * std::sqrt(sqr01);
    // Each side's length is a divisor here or in the next line, so the corners must be distinct.
    // For (0, 0), (3, 0), (0, 4) the cosines are 0 and 18/30, which gives about 90, 53.1 and 36.9
    // degrees.
    const float angle0 = angle((sqr02 + sqr01 - sqr12) / (std::sqrt(sqr02) * twice01));
    const float angle1 = angle((sqr12 + sqr01 - sqr02) / (twice01 * std::sqrt(sqr12)));
    return {angle0, angle1, 180 - angle0 - angle1};
}

template <class V>
std::string Triangle<V>::ToString() const {
    return fmt::format("[v0: {} v1: {} v2: {}]", VectorMath::ToString(v0), VectorMath::ToString(v1),
                       VectorMath::ToString(v2));
}

template struct Triangle<Vector2>;
template struct Triangle<Vector3>;

Orientation Triangle2::GetOrientation(float epsilon) const {
    // The determinant is twice the area, so epsilon is a limit on area rather than on length.
    const float determinant = CalcDeterminant();
    return determinant > epsilon    ? Orientation::CounterClockwise
           : determinant < -epsilon ? Orientation::Clockwise
                                    : Orientation::None;
}

int Triangle2::ClassifyPointCCW(Vector2 point, float epsilon) const {
    const float side0 = EdgeSide(v0, v1, point), side1 = EdgeSide(v1, v2, point), side2 = EdgeSide(v2, v0, point);
    // Outside comes first, since a point on the extension of one edge has 0 there but lies beyond
    // another. EdgeSide is the distance times the edge's length, so the same epsilon means a
    // narrower band along a longer edge.
    if (side0 > epsilon || side1 > epsilon || side2 > epsilon) return 1;
    return side0 < -epsilon && side1 < -epsilon && side2 < -epsilon ? -1 : 0;
}

int Triangle2::ClassifyPointCW(Vector2 point, float epsilon) const {
    const float side0 = EdgeSide(v0, v1, point), side1 = EdgeSide(v1, v2, point), side2 = EdgeSide(v2, v0, point);
    if (side0 < -epsilon || side1 < -epsilon || side2 < -epsilon) return 1;
    return side0 > epsilon && side1 > epsilon && side2 > epsilon ? -1 : 0;
}

bool Triangle2::Contains(Vector2 point) const {
    // Inside when the point lies on the same side of all three edges, whichever way they run.
    const bool left0 = EdgeSide(v1, v0, point) < 0;
    const bool left1 = EdgeSide(v2, v1, point) < 0;
    const bool left2 = EdgeSide(v0, v2, point) < 0;
    // The edges are taken backwards, so inside a counter-clockwise triangle all three flags are
    // false, and a 0 on the boundary agrees with them. Inside a clockwise one all are true, and a
    // 0 breaks the match. Taking the edges forwards would hand the boundary to the clockwise case.
    return left0 == left1 && left1 == left2;
}

}  // namespace undercut::geometry
