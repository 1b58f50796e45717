#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/IntersectionHelpers.h"

namespace undercut::geometry::Intersection2 {

namespace {

/// +1 when every vertex lies ahead of the point along the normal, -1 when every one lies behind, else 0. Exact.
int PolygonSide(const Polygon2& polygon, Vector2 normal, Vector2 point) {
    bool positive = false, negative = false, zero = false;
    for (const Vector2 vertex : polygon.Vertices()) {
        const float t = Dot(normal, vertex - point);
        positive |= t > 0;
        negative |= t < 0;
        zero |= t == 0;
        if (positive && negative) return 0;
    }
    return zero ? 0 : positive ? 1 : -1;
}

/// Whether some edge of the first polygon has the whole second one outside it.
bool IsSeparatedByEdge(const Polygon2& polygon, const Polygon2& other) {
    const auto& vertices = polygon.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 previous = vertices[i == 0 ? vertices.size() - 1 : i - 1];
        if (PolygonSide(other, Perp(vertices[i] - previous), vertices[i]) > 0) return true;
    }
    return false;
}

/// A component as origin + t * direction for t in [t0, t1]; a segment runs from p0 at 0 to p1 at 1.
struct Span {
    Span(const Line2& line) : origin(line.origin), direction(line.direction) {}
    Span(const Ray2& ray) : origin(ray.origin), direction(ray.direction), t0(0) {}
    Span(const Segment2& segment) : origin(segment.p0), direction(segment.p1 - segment.p0), t0(0), t1(1) {}

    Vector2 origin, direction;
    float t0 = -Math::Infinity, t1 = Math::Infinity;
};

/// Cuts the span down to the inside of each edge in turn. An edge passed by no more than the parameter tolerance
/// still leaves the point where the span touches the polygon, so that a line through a corner keeps that corner
/// whatever the rounding of its direction.
bool ClipToConvexPolygon(Span span, const Polygon2& polygon, ParametricIntersection<Vector2>& result) {
    result = {};
    for (const Edge2& edge : polygon.Edges()) {
        const Vector2 normal = Perp(edge.point1 - edge.point0);  // Outward for a counter-clockwise polygon.
        const float numerator = Dot(normal, edge.point0 - span.origin);
        const float denominator = Dot(normal, span.direction);
        if (std::abs(denominator) < ZeroTolerance) {
            if (numerator < 0) return false;  // Parallel and outside.
            continue;
        }
        const float t = numerator / denominator;
        if (denominator < 0 && t > span.t0) {
            if (t > span.t1 + Intersection::ParameterTolerance) return false;
            span.t0 = std::min(t, span.t1);
        } else if (denominator > 0 && t < span.t1) {
            if (t < span.t0 - Intersection::ParameterTolerance) return false;
            span.t1 = std::max(t, span.t0);
        }
    }
    result.point0 = span.origin + span.direction * span.t0;
    result.parameter0 = span.t0;
    // A segment whose ends coincide keeps all its range and still is one point.
    if (span.t1 - span.t0 > ZeroTolerance && span.direction != Vector2()) {
        result.type = IntersectionType::Segment;
        result.quantity = 2;
        result.point1 = span.origin + span.direction * span.t1;
        result.parameter1 = span.t1;
    } else {
        result.type = IntersectionType::Point;
        result.quantity = 1;
    }
    return true;
}

/// Whether a line or ray crosses some edge of the outline.
template <class Component, class TestEdge>
bool CrossesOutline(const Component& component, const Polygon2& polygon, TestEdge testEdge) {
    for (const Edge2& edge : polygon.Edges()) {
        if (testEdge(component, Segment2(edge.point0, edge.point1), nullptr)) return true;
    }
    return false;
}

}  // namespace

bool TestConvexPolygonConvexPolygon(const Polygon2& polygon0, const Polygon2& polygon1) {
    return !IsSeparatedByEdge(polygon0, polygon1) && !IsSeparatedByEdge(polygon1, polygon0);
}

bool TestLinePolygon(const Line2& line, const Polygon2& polygon) {
    return CrossesOutline(line, polygon, TestLineSegment);
}

bool TestRayPolygon(const Ray2& ray, const Polygon2& polygon) {
    return CrossesOutline(ray, polygon, TestRaySegment);
}

bool FindRayPolygonNearest(const Ray2& ray, const Polygon2& polygon, Ray2Polygon2NearestIntersection& result) {
    result = {};
    bool found = false;
    for (const Edge2& edge : polygon.Edges()) {
        Ray2Segment2Intersection hit;
        if (!FindRaySegment(ray, Segment2(edge.point0, edge.point1), hit)) continue;
        // At a shared vertex the two edges' points differ by rounding only: the earlier edge keeps it.
        const bool nearer = hit.parameter0 < result.parameter0 && (hit.type == IntersectionType::Segment ||
                                                                   result.parameter0 - hit.parameter0 > ZeroTolerance);
        if (!found || nearer) result = hit;
        found = true;
    }
    return found;
}

bool TestSegmentConvexPolygon(const Segment2& segment, const Polygon2& polygon) {
    Segment2Polygon2Intersection ignored;
    return ClipToConvexPolygon(segment, polygon, ignored);
}

bool FindLineConvexPolygon(const Line2& line, const Polygon2& polygon, Line2Polygon2Intersection& result) {
    return ClipToConvexPolygon(line, polygon, result);
}

bool FindRayConvexPolygon(const Ray2& ray, const Polygon2& polygon, Ray2Polygon2Intersection& result) {
    return ClipToConvexPolygon(ray, polygon, result);
}

bool FindSegmentConvexPolygon(const Segment2& segment, const Polygon2& polygon, Segment2Polygon2Intersection& result) {
    return ClipToConvexPolygon(segment, polygon, result);
}

}  // namespace undercut::geometry::Intersection2
