#include "geometry/distance/LinearPair.h"

namespace undercut::geometry::LinearPair {
namespace {

Parameters Free(const Terms& terms) {
    const float inverse = 1 / terms.det;
    return {terms.N0() * inverse, terms.N1() * inverse, true};
}

float ClampTo(float value, float extent) {
    return Math::Clamp(value, -extent, extent);
}

}  // namespace

Parameters LineLine(const Terms& terms) {
    if (terms.Parallel()) return {-terms.b0, 0};  // From the second line's origin.
    return Free(terms);
}

Parameters LineRay(const Terms& terms) {
    if (terms.Parallel() || terms.N1() < 0) return {-terms.b0, 0};
    return Free(terms);
}

Parameters LineSegment(const Terms& terms, float extent1) {
    if (terms.Parallel()) return {-terms.b0, 0};
    const float n1 = terms.N1(), bound = extent1 * terms.det;
    if (n1 < -bound) return {terms.BestS0(-extent1), -extent1};
    if (n1 <= bound) return Free(terms);
    return {terms.BestS0(extent1), extent1};
}

Parameters RayRay(const Terms& terms) {
    if (terms.Parallel()) {
        if (terms.b0 < 0) return {-terms.b0, 0};
        return terms.a < 0 ? Parameters{0, 0} : Parameters{0, terms.b1};
    }
    const float n0 = terms.N0(), n1 = terms.N1();
    if (n0 >= 0 && n1 >= 0) return Free(terms);
    if (n1 < 0 && terms.b0 < 0) return {-terms.b0, 0};
    if (n0 >= 0) return {0, 0};
    return {0, std::max(terms.b1, 0.0f)};
}

Parameters RaySegment(const Terms& terms, float extent1) {
    // From an end of the segment, to the ray's origin when that one lies behind it.
    const auto fromEnd = [&](float s1) { return Parameters{std::max(terms.BestS0(s1), 0.0f), s1}; };
    if (terms.Parallel()) return fromEnd(terms.a < 0 ? -extent1 : extent1);

    const float n0 = terms.N0(), n1 = terms.N1(), bound = extent1 * terms.det;
    const Parameters fromOrigin{0, ClampTo(terms.b1, extent1)};
    if (n0 >= 0) {
        if (n1 < -bound) return fromEnd(-extent1);
        if (n1 <= bound) return Free(terms);
        return fromEnd(extent1);
    }
    if (n1 <= -bound) return terms.BestS0(-extent1) > 0 ? fromEnd(-extent1) : fromOrigin;
    if (n1 <= bound) return fromOrigin;
    return terms.BestS0(extent1) > 0 ? fromEnd(extent1) : fromOrigin;
}

Parameters SegmentSegment(const Terms& terms, float extent0, float extent1) {
    if (terms.Parallel()) {
        // Any pair along the overlap is as close as any other: this takes the one halfway between the centres.
        const float sign = terms.a < 0 ? -1.0f : 1.0f, extent = extent0 + extent1;
        const float meanB = (terms.b0 + sign * terms.b1) * 0.5f;
        const float lambda = ClampTo(-meanB, extent);
        const float s1 = extent > 0 ? -sign * lambda * extent1 / extent : 0;
        return {lambda + sign * s1, s1};
    }

    // Where each free parameter lies against its range: -1 below, 0 within, +1 above.
    const auto region = [&](float numerator, float extent) {
        const float bound = extent * terms.det;
        return numerator < -bound ? -1 : numerator > bound ? 1 : 0;
    };
    const int side0 = region(terms.N0(), extent0), side1 = region(terms.N1(), extent1);
    if (side0 == 0 && side1 == 0) return Free(terms);
    const auto alongEnd0 = [&](int side) {
        return Parameters{side * extent0, ClampTo(terms.BestS1(side * extent0), extent1)};
    };
    const auto alongEnd1 = [&](int side) {
        return Parameters{ClampTo(terms.BestS0(side * extent1), extent0), side * extent1};
    };
    if (side1 == 0) return alongEnd0(side0);
    if (side0 == 0) return alongEnd1(side1);

    // A corner: along the edge of the second's end first, unless that passes the first's end on its own side.
    const float best = terms.BestS0(side1 * extent1);
    if (best * side0 > extent0) return alongEnd0(side0);
    return alongEnd1(side1);
}

}  // namespace undercut::geometry::LinearPair
