#pragma once

#include "geometry/intersection/Intersection.h"
#include "geometry/shapes/Linear.h"
#include "geometry/shapes/Polygon.h"

namespace undercut::geometry {

/// Where a line or ray meets another component. The parameter runs along the first shape.
struct LinearIntersection2 {
    IntersectionType type = IntersectionType::Empty;
    Vector2 point;
    float parameter = 0;
};
using Line2Line2Intersection = LinearIntersection2;
using Line2Ray2Intersection = LinearIntersection2;
using Line2Segment2Intersection = LinearIntersection2;
using Ray2Ray2Intersection = LinearIntersection2;

using Ray2Segment2Intersection = ParametricIntersection<Vector2>;
using Segment2Segment2Intersection = ParametricIntersection<Vector2>;
using Ray2Polygon2NearestIntersection = ParametricIntersection<Vector2>;
using Line2Polygon2Intersection = ParametricIntersection<Vector2>;
using Ray2Polygon2Intersection = ParametricIntersection<Vector2>;
using Segment2Polygon2Intersection = ParametricIntersection<Vector2>;

using Circle2Circle2Intersection = PointPairIntersection<Vector2>;
using Line2AxisAlignedBox2Intersection = PointPairIntersection<Vector2>;
using Ray2AxisAlignedBox2Intersection = PointPairIntersection<Vector2>;
using Segment2AxisAlignedBox2Intersection = PointPairIntersection<Vector2>;
using Line2Box2Intersection = PointPairIntersection<Vector2>;
using Ray2Box2Intersection = PointPairIntersection<Vector2>;
using Segment2Box2Intersection = PointPairIntersection<Vector2>;
using Line2Circle2Intersection = PointPairIntersection<Vector2>;
using Ray2Circle2Intersection = PointPairIntersection<Vector2>;
using Segment2Circle2Intersection = PointPairIntersection<Vector2>;
using Line2Triangle2Intersection = PointPairIntersection<Vector2>;
using Ray2Triangle2Intersection = PointPairIntersection<Vector2>;
using Segment2Triangle2Intersection = PointPairIntersection<Vector2>;

using Triangle2Triangle2Intersection = PolygonIntersection<Vector2>;

/// Intersections of shapes in the plane. A `Test` says whether two meet, and as what where it is asked; a `Find` also
/// says where. It writes its whole record, with zeros for what it does not report.
namespace Intersection2 {

/// How many points two intervals share: none, w0 alone, or all from w0 to w1, which counts as 2.
int FindIntervalOverlap(float a0, float a1, float b0, float b1, float& w0, float& w1);

// Components on one line meet as the shorter kind. Two such rays report the second one's origin.
bool TestLineLine(const Line2& line0, const Line2& line1, IntersectionType* type = nullptr);
bool FindLineLine(const Line2& line0, const Line2& line1, Line2Line2Intersection& result);
bool TestLineRay(const Line2& line, const Ray2& ray, IntersectionType* type = nullptr);
bool FindLineRay(const Line2& line, const Ray2& ray, Line2Ray2Intersection& result);
bool TestLineSegment(const Line2& line, const Segment2& segment, IntersectionType* type = nullptr);
bool FindLineSegment(const Line2& line, const Segment2& segment, Line2Segment2Intersection& result);
bool TestRayRay(const Ray2& ray0, const Ray2& ray1, IntersectionType* type = nullptr);
bool FindRayRay(const Ray2& ray0, const Ray2& ray1, Ray2Ray2Intersection& result);
bool TestRaySegment(const Ray2& ray, const Segment2& segment, IntersectionType* type = nullptr);
bool FindRaySegment(const Ray2& ray, const Segment2& segment, Ray2Segment2Intersection& result);
bool TestSegmentSegment(const Segment2& segment0, const Segment2& segment1, IntersectionType* type = nullptr);
bool FindSegmentSegment(const Segment2& segment0, const Segment2& segment1, Segment2Segment2Intersection& result);

bool FindAxisAlignedBoxAxisAlignedBox(const AxisAlignedBox2& box0, const AxisAlignedBox2& box1,
                                      AxisAlignedBox2& overlap);
bool TestAxisAlignedBoxCircle(const AxisAlignedBox2& box, const Circle2& circle);
bool TestBoxBox(const Box2& box0, const Box2& box1);
bool TestBoxCircle(const Box2& box, const Circle2& circle);
/// Of the rims: `Point` with one or two points, or `Other` for the same circle twice.
bool FindCircleCircle(const Circle2& circle0, const Circle2& circle1, Circle2Circle2Intersection& result);

// Boxes are solid: the result is the stretch inside.
bool TestLineAxisAlignedBox(const Line2& line, const AxisAlignedBox2& box);
bool TestRayAxisAlignedBox(const Ray2& ray, const AxisAlignedBox2& box);
bool TestSegmentAxisAlignedBox(const Segment2& segment, const AxisAlignedBox2& box);
bool FindLineAxisAlignedBox(const Line2& line, const AxisAlignedBox2& box, Line2AxisAlignedBox2Intersection& result);
bool FindRayAxisAlignedBox(const Ray2& ray, const AxisAlignedBox2& box, Ray2AxisAlignedBox2Intersection& result);
bool FindSegmentAxisAlignedBox(const Segment2& segment, const AxisAlignedBox2& box,
                               Segment2AxisAlignedBox2Intersection& result);
bool TestLineBox(const Line2& line, const Box2& box);
bool TestRayBox(const Ray2& ray, const Box2& box);
bool TestSegmentBox(const Segment2& segment, const Box2& box);
bool FindLineBox(const Line2& line, const Box2& box, Line2Box2Intersection& result);
bool FindRayBox(const Ray2& ray, const Box2& box, Ray2Box2Intersection& result);
bool FindSegmentBox(const Segment2& segment, const Box2& box, Segment2Box2Intersection& result);

// The tests take the disk and the finds its rim, so a segment wholly inside passes the test and finds nothing.
bool TestLineCircle(const Line2& line, const Circle2& circle);
bool TestRayCircle(const Ray2& ray, const Circle2& circle);
bool TestSegmentCircle(const Segment2& segment, const Circle2& circle);
bool FindLineCircle(const Line2& line, const Circle2& circle, Line2Circle2Intersection& result);
bool FindRayCircle(const Ray2& ray, const Circle2& circle, Ray2Circle2Intersection& result);
bool FindSegmentCircle(const Segment2& segment, const Circle2& circle, Segment2Circle2Intersection& result);

bool TestLineTriangle(const Line2& line, const Triangle2& triangle, IntersectionType* type = nullptr);
bool TestRayTriangle(const Ray2& ray, const Triangle2& triangle, IntersectionType* type = nullptr);
bool TestSegmentTriangle(const Segment2& segment, const Triangle2& triangle, IntersectionType* type = nullptr);
bool FindLineTriangle(const Line2& line, const Triangle2& triangle, Line2Triangle2Intersection& result);
bool FindRayTriangle(const Ray2& ray, const Triangle2& triangle, Ray2Triangle2Intersection& result);
bool FindSegmentTriangle(const Segment2& segment, const Triangle2& triangle, Segment2Triangle2Intersection& result);

// Both triangles are counter-clockwise.
bool TestTriangleTriangle(const Triangle2& triangle0, const Triangle2& triangle1);
bool FindTriangleTriangle(const Triangle2& triangle0, const Triangle2& triangle1,
                          Triangle2Triangle2Intersection& result);

// Against the outline of any polygon.
bool TestLinePolygon(const Line2& line, const Polygon2& polygon);
bool TestRayPolygon(const Ray2& ray, const Polygon2& polygon);
bool FindRayPolygonNearest(const Ray2& ray, const Polygon2& polygon, Ray2Polygon2NearestIntersection& result);

// Convex polygons are solid and counter-clockwise.
bool TestConvexPolygonConvexPolygon(const Polygon2& polygon0, const Polygon2& polygon1);
bool TestSegmentConvexPolygon(const Segment2& segment, const Polygon2& polygon);
bool FindLineConvexPolygon(const Line2& line, const Polygon2& polygon, Line2Polygon2Intersection& result);
bool FindRayConvexPolygon(const Ray2& ray, const Polygon2& polygon, Ray2Polygon2Intersection& result);
bool FindSegmentConvexPolygon(const Segment2& segment, const Polygon2& polygon, Segment2Polygon2Intersection& result);

}  // namespace Intersection2

}  // namespace undercut::geometry
