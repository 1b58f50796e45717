#pragma once

#include "geometry/shapes/Linear.h"

/// The closest points of two lines, rays or segments, in the plane or in space. Each is origin + s * direction, with
/// s unlimited for a line, s >= 0 for a ray and |s| <= extent for a segment (whose origin is its centre). The squared
/// distance of the points at (s0, s1) is a quadratic in the two parameters, minimised over what they may take.
namespace undercut::geometry::LinearPair {

/// The quadratic's coefficients, with offset = origin0 - origin1.
struct Terms {
    template <class V>
    Terms(const LinearComponent<V>& first, const LinearComponent<V>& second) {
        const V offset = first.origin - second.origin;
        a = Dot(first.direction, second.direction);
        b0 = Dot(offset, first.direction);
        b1 = Dot(offset, second.direction);
        c = offset.SqrMagnitude();
        det = std::abs(1 - a * a);
    }

    /// Then the minimum is not one point, and each routine picks one of its own.
    bool Parallel() const { return det < ZeroTolerance; }
    // The best s0 for a given s1, and the other way round.
    float BestS0(float s1) const { return a * s1 - b0; }
    float BestS1(float s0) const { return a * s0 + b1; }
    // The free minimum times det.
    float N0() const { return a * b1 - b0; }
    float N1() const { return b1 - a * b0; }
    /// Never below 0, whatever the rounding.
    float SqrDistance(float s0, float s1) const {
        return std::max(c + s0 * (s0 - a * s1 + 2 * b0) + s1 * (s1 - a * s0 - 2 * b1), 0.0f);
    }

    float a, b0, b1, c, det;
};

struct Parameters {
    float s0 = 0;
    float s1 = 0;
    bool free = false;  // The unconstrained minimum, where in the plane the two meet.
};

Parameters LineLine(const Terms& terms);
Parameters LineRay(const Terms& terms);
Parameters LineSegment(const Terms& terms, float extent1);
Parameters RayRay(const Terms& terms);
Parameters RaySegment(const Terms& terms, float extent1);
Parameters SegmentSegment(const Terms& terms, float extent0, float extent1);

/// Runs one of the routines above on two components, giving the squared distance and the closest points.
template <class V, class Choose>
float SqrDistance(const LinearComponent<V>& first, const LinearComponent<V>& second, Choose choose, V* closest0,
                  V* closest1) {
    const Terms terms(first, second);
    const Parameters chosen = choose(terms);
    if (closest0) *closest0 = first.Eval(chosen.s0);
    if (closest1) *closest1 = second.Eval(chosen.s1);
    // Two lines of the plane that are not parallel cross; a segment of no length has no direction and is a point.
    if (Planar<V> && chosen.free && first.direction != V{} && second.direction != V{}) return 0;
    return terms.SqrDistance(chosen.s0, chosen.s1);
}

// The six pairs, for both dimensions.
template <class V>
float SqrLineLine(const Line<V>& line0, const Line<V>& line1, V* closest0, V* closest1) {
    return SqrDistance<V>(line0, line1, LineLine, closest0, closest1);
}
template <class V>
float SqrLineRay(const Line<V>& line, const Ray<V>& ray, V* closest0, V* closest1) {
    return SqrDistance<V>(line, ray, LineRay, closest0, closest1);
}
template <class V>
float SqrLineSegment(const Line<V>& line, const Segment<V>& segment, V* closest0, V* closest1) {
    const auto choose = [&](const Terms& terms) { return LineSegment(terms, segment.extent); };
    return SqrDistance<V>(line, segment, choose, closest0, closest1);
}
template <class V>
float SqrRayRay(const Ray<V>& ray0, const Ray<V>& ray1, V* closest0, V* closest1) {
    return SqrDistance<V>(ray0, ray1, RayRay, closest0, closest1);
}
template <class V>
float SqrRaySegment(const Ray<V>& ray, const Segment<V>& segment, V* closest0, V* closest1) {
    const auto choose = [&](const Terms& terms) { return RaySegment(terms, segment.extent); };
    return SqrDistance<V>(ray, segment, choose, closest0, closest1);
}
template <class V>
float SqrSegmentSegment(const Segment<V>& segment0, const Segment<V>& segment1, V* closest0, V* closest1) {
    const auto choose = [&](const Terms& terms) { return SegmentSegment(terms, segment0.extent, segment1.extent); };
    return SqrDistance<V>(segment0, segment1, choose, closest0, closest1);
}

}  // namespace undercut::geometry::LinearPair
