#include <utility>

#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/IntersectionHelpers.h"

namespace undercut::geometry::Intersection2 {

namespace {

using Intersection::ParameterTolerance;
using Intersection::TestByFind;

enum class Lie { Crossing, Collinear, Apart };

/// How two components lie: crossing once, at s0 along the first and s1 along the second, on one line, or apart.
struct Lying {
    Lie lie = Lie::Apart;
    float s0 = 0, s1 = 0;
};

Lying Classify(const LinearComponent2& c0, const LinearComponent2& c1) {
    const Vector2 delta = c1.origin - c0.origin;
    const float determinant = DotPerp(c0.direction, c1.direction);
    if (std::abs(determinant) > Intersection::ParallelTolerance) {
        const float inverse = 1 / determinant;
        return {Lie::Crossing, DotPerp(delta, c1.direction) * inverse, DotPerp(delta, c0.direction) * inverse};
    }
    // A segment whose ends coincide has no direction: it is its one point, met where that lies on the other.
    const bool point0 = c0.direction == Vector2(), point1 = c1.direction == Vector2();
    if (point0 || point1) {
        const auto on = [](Vector2 offset, Vector2 direction) {
            return std::abs(DotPerp(offset, direction)) <= ParameterTolerance;
        };
        if (point0 && point1)
            return {delta.SqrMagnitude() <= Math::Square(ParameterTolerance) ? Lie::Crossing : Lie::Apart};
        if (point1) return on(delta, c0.direction) ? Lying{Lie::Crossing, Dot(delta, c0.direction), 0} : Lying{};
        return on(delta, c1.direction) ? Lying{Lie::Crossing, 0, -Dot(delta, c1.direction)} : Lying{};
    }
    // Coinciding origins normalise to zero, and so count as collinear.
    const bool collinear = std::abs(DotPerp(delta.Normalized(), c1.direction)) <= Intersection::ParallelTolerance;
    return {collinear ? Lie::Collinear : Lie::Apart};
}

/// A crossing within both components, or the collinear kind, for the records that hold one point.
LinearIntersection2 Meet(const LinearComponent2& c0, const LinearComponent2& c1, IntersectionType collinearType,
                         Vector2 collinearPoint = {}) {
    const Lying lying = Classify(c0, c1);
    LinearIntersection2 result;
    if (lying.lie == Lie::Collinear) {
        result.type = collinearType;
        result.point = collinearPoint;
    } else if (lying.lie == Lie::Crossing && c0.Covers(lying.s0, ParameterTolerance) &&
               c1.Covers(lying.s1, ParameterTolerance)) {
        result.type = IntersectionType::Point;
        result.parameter = c0.Clamp(lying.s0);  // A crossing just behind a ray's origin is moved onto it.
        result.point = c0.Eval(result.parameter);
    }
    return result;
}

/// A ray or segment against a segment: a crossing, or the overlap of the two on their common line. The points lie
/// on the first component.
ParametricIntersection<Vector2> MeetSegment(const LinearComponent2& c0, const Segment2& segment) {
    const LinearComponent2 c1(segment);
    const Lying lying = Classify(c0, c1);
    ParametricIntersection<Vector2> result;
    if (lying.lie == Lie::Collinear) {
        float s0 = Dot(segment.p0 - c0.origin, c0.direction), s1 = Dot(segment.p1 - c0.origin, c0.direction);
        if (s0 > s1) std::swap(s0, s1);
        float w0, w1;
        result.quantity = FindIntervalOverlap(c0.min, c0.max, s0, s1, w0, w1);
        if (result.quantity == 0) return result;
        result.type = result.quantity == 2 ? IntersectionType::Segment : IntersectionType::Point;
        result.point0 = c0.Eval(w0);
        result.parameter0 = c0.Reported(w0);
        if (result.quantity == 2) {
            result.point1 = c0.Eval(w1);
            result.parameter1 = c0.Reported(w1);
        }
    } else if (lying.lie == Lie::Crossing && c0.Covers(lying.s0, ParameterTolerance) &&
               c1.Covers(lying.s1, ParameterTolerance)) {
        result.type = IntersectionType::Point;
        result.quantity = 1;
        result.point0 = c0.Eval(lying.s0);
        result.parameter0 = c0.Reported(lying.s0);
    }
    return result;
}

}  // namespace

int FindIntervalOverlap(float a0, float a1, float b0, float b1, float& w0, float& w1) {
    const float tolerance = Intersection::OverlapTolerance;
    w0 = w1 = 0;
    if (a1 < b0 - tolerance || a0 > b1 + tolerance) return 0;
    if (a1 <= b0 + tolerance) {
        w0 = a1;  // The first ends where the second starts.
        return 1;
    }
    if (a0 >= b1 - tolerance) {
        w0 = a0;
        return 1;
    }
    w0 = std::max(a0, b0);
    w1 = std::min(a1, b1);
    return w1 - w0 > tolerance ? 2 : 1;
}

bool FindLineLine(const Line2& line0, const Line2& line1, Line2Line2Intersection& result) {
    result = Meet(line0, line1, IntersectionType::Line);
    return result.type != IntersectionType::Empty;
}

bool FindLineRay(const Line2& line, const Ray2& ray, Line2Ray2Intersection& result) {
    result = Meet(line, ray, IntersectionType::Ray, ray.origin);
    return result.type != IntersectionType::Empty;
}

bool FindLineSegment(const Line2& line, const Segment2& segment, Line2Segment2Intersection& result) {
    result = Meet(line, segment, IntersectionType::Segment);
    return result.type != IntersectionType::Empty;
}

bool FindRayRay(const Ray2& ray0, const Ray2& ray1, Ray2Ray2Intersection& result) {
    result = Meet(ray0, ray1, IntersectionType::Ray, ray1.origin);
    if (result.type == IntersectionType::Ray) {
        const float offset = Dot(ray1.origin - ray0.origin, ray0.direction);  // Where ray 1 starts along ray 0.
        const bool opposed = Dot(ray0.direction, ray1.direction) < 0;
        if (offset == 0) {
            if (opposed) result.type = IntersectionType::Point;  // They leave one origin back to back.
        } else if (offset < 0 && opposed) {
            result.type = IntersectionType::Empty;  // Ray 1 starts behind ray 0 and heads away.
            result.point = {};
        } else {
            result.parameter = offset;
        }
    }
    return result.type != IntersectionType::Empty;
}

bool FindRaySegment(const Ray2& ray, const Segment2& segment, Ray2Segment2Intersection& result) {
    result = MeetSegment(ray, segment);
    return result.type != IntersectionType::Empty;
}

bool FindSegmentSegment(const Segment2& segment0, const Segment2& segment1, Segment2Segment2Intersection& result) {
    result = MeetSegment(segment0, segment1);
    return result.type != IntersectionType::Empty;
}

bool TestLineLine(const Line2& line0, const Line2& line1, IntersectionType* type) {
    return TestByFind<Line2Line2Intersection>(FindLineLine, line0, line1, type);
}

bool TestLineRay(const Line2& line, const Ray2& ray, IntersectionType* type) {
    return TestByFind<Line2Ray2Intersection>(FindLineRay, line, ray, type);
}

bool TestLineSegment(const Line2& line, const Segment2& segment, IntersectionType* type) {
    return TestByFind<Line2Segment2Intersection>(FindLineSegment, line, segment, type);
}

bool TestRayRay(const Ray2& ray0, const Ray2& ray1, IntersectionType* type) {
    return TestByFind<Ray2Ray2Intersection>(FindRayRay, ray0, ray1, type);
}

bool TestRaySegment(const Ray2& ray, const Segment2& segment, IntersectionType* type) {
    return TestByFind<Ray2Segment2Intersection>(FindRaySegment, ray, segment, type);
}

bool TestSegmentSegment(const Segment2& segment0, const Segment2& segment1, IntersectionType* type) {
    return TestByFind<Segment2Segment2Intersection>(FindSegmentSegment, segment0, segment1, type);
}

}  // namespace undercut::geometry::Intersection2
