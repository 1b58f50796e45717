#pragma once

#include "geometry/shapes/Linear.h"
#include "geometry/shapes/Triangle.h"

/// Distances between shapes in the plane; the `Sqr` forms give their squares. Boxes, circles and triangles are solid.
/// The closest points are written where they are asked for, the first shape's first.
namespace undercut::geometry::Distance2 {

float PointAxisAlignedBox2(Vector2 point, const AxisAlignedBox2& box, Vector2* closest = nullptr);
float SqrPointAxisAlignedBox2(Vector2 point, const AxisAlignedBox2& box, Vector2* closest = nullptr);
float PointBox2(Vector2 point, const Box2& box, Vector2* closest = nullptr);
float SqrPointBox2(Vector2 point, const Box2& box, Vector2* closest = nullptr);
float PointCircle2(Vector2 point, const Circle2& circle, Vector2* closest = nullptr);
float PointLine2(Vector2 point, const Line2& line, Vector2* closest = nullptr);
float SqrPointLine2(Vector2 point, const Line2& line, Vector2* closest = nullptr);
float PointRay2(Vector2 point, const Ray2& ray, Vector2* closest = nullptr);
float SqrPointRay2(Vector2 point, const Ray2& ray, Vector2* closest = nullptr);
float PointSegment2(Vector2 point, const Segment2& segment, Vector2* closest = nullptr);
float SqrPointSegment2(Vector2 point, const Segment2& segment, Vector2* closest = nullptr);
float PointTriangle2(Vector2 point, const Triangle2& triangle, Vector2* closest = nullptr);
float SqrPointTriangle2(Vector2 point, const Triangle2& triangle, Vector2* closest = nullptr);

float Line2Line2(const Line2& line0, const Line2& line1, Vector2* closest0 = nullptr, Vector2* closest1 = nullptr);
float SqrLine2Line2(const Line2& line0, const Line2& line1, Vector2* closest0 = nullptr, Vector2* closest1 = nullptr);
float Line2Ray2(const Line2& line, const Ray2& ray, Vector2* closest0 = nullptr, Vector2* closest1 = nullptr);
float SqrLine2Ray2(const Line2& line, const Ray2& ray, Vector2* closest0 = nullptr, Vector2* closest1 = nullptr);
float Line2Segment2(const Line2& line, const Segment2& segment, Vector2* closest0 = nullptr,
                    Vector2* closest1 = nullptr);
float SqrLine2Segment2(const Line2& line, const Segment2& segment, Vector2* closest0 = nullptr,
                       Vector2* closest1 = nullptr);
float Ray2Ray2(const Ray2& ray0, const Ray2& ray1, Vector2* closest0 = nullptr, Vector2* closest1 = nullptr);
float SqrRay2Ray2(const Ray2& ray0, const Ray2& ray1, Vector2* closest0 = nullptr, Vector2* closest1 = nullptr);
float Ray2Segment2(const Ray2& ray, const Segment2& segment, Vector2* closest0 = nullptr, Vector2* closest1 = nullptr);
float SqrRay2Segment2(const Ray2& ray, const Segment2& segment, Vector2* closest0 = nullptr,
                      Vector2* closest1 = nullptr);
float Segment2Segment2(const Segment2& segment0, const Segment2& segment1, Vector2* closest0 = nullptr,
                       Vector2* closest1 = nullptr);
float SqrSegment2Segment2(const Segment2& segment0, const Segment2& segment1, Vector2* closest0 = nullptr,
                          Vector2* closest1 = nullptr);

}  // namespace undercut::geometry::Distance2
