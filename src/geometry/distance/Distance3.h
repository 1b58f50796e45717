#pragma once

#include "geometry/shapes/Circle3.h"
#include "geometry/shapes/Linear.h"
#include "geometry/shapes/Plane3.h"
#include "geometry/shapes/Rectangle3.h"

namespace undercut::geometry {

struct Line3Box3Distance {
    Vector3 closestPoint0;  // On the line.
    Vector3 closestPoint1;  // Of the box.
    float lineParameter = 0;
};

/// Distances between shapes in space; the `Sqr` forms give their squares. Boxes, spheres and rectangles are solid.
/// The closest points are written where they are asked for, the first shape's first.
namespace Distance3 {

float PointAxisAlignedBox3(Vector3 point, const AxisAlignedBox3& box, Vector3* closest = nullptr);
float SqrPointAxisAlignedBox3(Vector3 point, const AxisAlignedBox3& box, Vector3* closest = nullptr);
float PointBox3(Vector3 point, const Box3& box, Vector3* closest = nullptr);
float SqrPointBox3(Vector3 point, const Box3& box, Vector3* closest = nullptr);
float PointCircle3(Vector3 point, const Circle3& circle, Vector3* closest = nullptr, bool solid = true);
float SqrPointCircle3(Vector3 point, const Circle3& circle, Vector3* closest = nullptr, bool solid = true);
float PointLine3(Vector3 point, const Line3& line, Vector3* closest = nullptr);
float SqrPointLine3(Vector3 point, const Line3& line, Vector3* closest = nullptr);
float PointPlane(Vector3 point, const Plane3& plane, Vector3* closest = nullptr);
float SqrPointPlane(Vector3 point, const Plane3& plane, Vector3* closest = nullptr);
float PointRay3(Vector3 point, const Ray3& ray, Vector3* closest = nullptr);
float SqrPointRay3(Vector3 point, const Ray3& ray, Vector3* closest = nullptr);
float PointRectangle3(Vector3 point, const Rectangle3& rectangle, Vector3* closest = nullptr);
float SqrPointRectangle3(Vector3 point, const Rectangle3& rectangle, Vector3* closest = nullptr);
float PointSegment3(Vector3 point, const Segment3& segment, Vector3* closest = nullptr);
float SqrPointSegment3(Vector3 point, const Segment3& segment, Vector3* closest = nullptr);
float PointSphere3(Vector3 point, const Sphere3& sphere, Vector3* closest = nullptr);

float Line3Line3(const Line3& line0, const Line3& line1, Vector3* closest0 = nullptr, Vector3* closest1 = nullptr);
float SqrLine3Line3(const Line3& line0, const Line3& line1, Vector3* closest0 = nullptr, Vector3* closest1 = nullptr);
float Line3Ray3(const Line3& line, const Ray3& ray, Vector3* closest0 = nullptr, Vector3* closest1 = nullptr);
float SqrLine3Ray3(const Line3& line, const Ray3& ray, Vector3* closest0 = nullptr, Vector3* closest1 = nullptr);
float Line3Segment3(const Line3& line, const Segment3& segment, Vector3* closest0 = nullptr,
                    Vector3* closest1 = nullptr);
float SqrLine3Segment3(const Line3& line, const Segment3& segment, Vector3* closest0 = nullptr,
                       Vector3* closest1 = nullptr);
float Ray3Ray3(const Ray3& ray0, const Ray3& ray1, Vector3* closest0 = nullptr, Vector3* closest1 = nullptr);
float SqrRay3Ray3(const Ray3& ray0, const Ray3& ray1, Vector3* closest0 = nullptr, Vector3* closest1 = nullptr);
float Ray3Segment3(const Ray3& ray, const Segment3& segment, Vector3* closest0 = nullptr, Vector3* closest1 = nullptr);
float SqrRay3Segment3(const Ray3& ray, const Segment3& segment, Vector3* closest0 = nullptr,
                      Vector3* closest1 = nullptr);
float Segment3Segment3(const Segment3& segment0, const Segment3& segment1, Vector3* closest0 = nullptr,
                       Vector3* closest1 = nullptr);
float SqrSegment3Segment3(const Segment3& segment0, const Segment3& segment1, Vector3* closest0 = nullptr,
                          Vector3* closest1 = nullptr);
float Segment3Box3(const Segment3& segment, const Box3& box, Vector3* closest0 = nullptr, Vector3* closest1 = nullptr);
float SqrSegment3Box3(const Segment3& segment, const Box3& box, Vector3* closest0 = nullptr,
                      Vector3* closest1 = nullptr);

// Of equally close points these give the last along the line, so for a line through the box the one where it leaves.
float Line3Box3(const Line3& line, const Box3& box, Line3Box3Distance& result);
float SqrLine3Box3(const Line3& line, const Box3& box, Line3Box3Distance& result);

}  // namespace Distance3

}  // namespace undercut::geometry
