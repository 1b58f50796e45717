#include "geometry/distance/Distance3.h"

#include "geometry/distance/LinearPair.h"
#include "geometry/distance/PointDistance.h"

namespace undercut::geometry::Distance3 {

float PointAxisAlignedBox3(Vector3 point, const AxisAlignedBox3& box, Vector3* closest) {
    return std::sqrt(PointDistance::SqrPointAxisAlignedBox(point, box, closest));
}

float SqrPointAxisAlignedBox3(Vector3 point, const AxisAlignedBox3& box, Vector3* closest) {
    return PointDistance::SqrPointAxisAlignedBox(point, box, closest);
}

float PointBox3(Vector3 point, const Box3& box, Vector3* closest) {
    return std::sqrt(PointDistance::SqrPointBox(point, box, closest));
}

float SqrPointBox3(Vector3 point, const Box3& box, Vector3* closest) {
    return PointDistance::SqrPointBox(point, box, closest);
}

float PointCircle3(Vector3 point, const Circle3& circle, Vector3* closest, bool solid) {
    return std::sqrt(SqrPointCircle3(point, circle, closest, solid));
}

float SqrPointCircle3(Vector3 point, const Circle3& circle, Vector3* closest, bool solid) {
    const Vector3 offset = point - circle.center;
    const float height = Dot(offset, circle.normal);
    const Vector3 inPlane = offset - circle.normal * height;
    const float sqrInPlane = inPlane.SqrMagnitude();
    if (solid && sqrInPlane <= circle.radius * circle.radius) {
        if (closest) *closest = circle.center + inPlane;
        return height * height;
    }
    if (!solid && sqrInPlane < ZeroTolerance) {
        // On the axis every point of the rim is as near as any other.
        if (closest) *closest = circle.Eval(0);
        return height * height + circle.radius * circle.radius;
    }
    const Vector3 onRim = circle.center + inPlane * (circle.radius / std::sqrt(sqrInPlane));
    if (closest) *closest = onRim;
    return (point - onRim).SqrMagnitude();
}

float PointLine3(Vector3 point, const Line3& line, Vector3* closest) {
    return std::sqrt(PointDistance::SqrPointLine(point, line, closest));
}

float SqrPointLine3(Vector3 point, const Line3& line, Vector3* closest) {
    return PointDistance::SqrPointLine(point, line, closest);
}

float PointPlane(Vector3 point, const Plane3& plane, Vector3* closest) {
    const float distance = plane.GetSignedDistance(point);
    if (closest) *closest = point - plane.normal * distance;
    return std::abs(distance);
}

float SqrPointPlane(Vector3 point, const Plane3& plane, Vector3* closest) {
    const float distance = PointPlane(point, plane, closest);
    return distance * distance;
}

float PointRay3(Vector3 point, const Ray3& ray, Vector3* closest) {
    return std::sqrt(PointDistance::SqrPointRay(point, ray, closest));
}

float SqrPointRay3(Vector3 point, const Ray3& ray, Vector3* closest) {
    return PointDistance::SqrPointRay(point, ray, closest);
}

float PointRectangle3(Vector3 point, const Rectangle3& rectangle, Vector3* closest) {
    return std::sqrt(SqrPointRectangle3(point, rectangle, closest));
}

float SqrPointRectangle3(Vector3 point, const Rectangle3& rectangle, Vector3* closest) {
    const Vector3 offset = rectangle.center - point;
    const float b0 = Dot(offset, rectangle.axis0), b1 = Dot(offset, rectangle.axis1);
    const float s0 = Math::Clamp(-b0, -rectangle.extents.x, rectangle.extents.x);
    const float s1 = Math::Clamp(-b1, -rectangle.extents.y, rectangle.extents.y);
    // Measured as a difference rather than expanded, which would cancel to noise for points on the rectangle.
    const Vector3 nearest = rectangle.center + rectangle.axis0 * s0 + rectangle.axis1 * s1;
    if (closest) *closest = nearest;
    return (nearest - point).SqrMagnitude();
}

float PointSegment3(Vector3 point, const Segment3& segment, Vector3* closest) {
    return std::sqrt(PointDistance::SqrPointSegment(point, segment, closest));
}

float SqrPointSegment3(Vector3 point, const Segment3& segment, Vector3* closest) {
    return PointDistance::SqrPointSegment(point, segment, closest);
}

float PointSphere3(Vector3 point, const Sphere3& sphere, Vector3* closest) {
    return PointDistance::PointBall(point, sphere, closest);
}

float Line3Line3(const Line3& line0, const Line3& line1, Vector3* closest0, Vector3* closest1) {
    return std::sqrt(SqrLine3Line3(line0, line1, closest0, closest1));
}

float SqrLine3Line3(const Line3& line0, const Line3& line1, Vector3* closest0, Vector3* closest1) {
    return LinearPair::SqrLineLine(line0, line1, closest0, closest1);
}

float Line3Ray3(const Line3& line, const Ray3& ray, Vector3* closest0, Vector3* closest1) {
    return std::sqrt(SqrLine3Ray3(line, ray, closest0, closest1));
}

float SqrLine3Ray3(const Line3& line, const Ray3& ray, Vector3* closest0, Vector3* closest1) {
    return LinearPair::SqrLineRay(line, ray, closest0, closest1);
}

float Line3Segment3(const Line3& line, const Segment3& segment, Vector3* closest0, Vector3* closest1) {
    return std::sqrt(SqrLine3Segment3(line, segment, closest0, closest1));
}

float SqrLine3Segment3(const Line3& line, const Segment3& segment, Vector3* closest0, Vector3* closest1) {
    return LinearPair::SqrLineSegment(line, segment, closest0, closest1);
}

float Ray3Ray3(const Ray3& ray0, const Ray3& ray1, Vector3* closest0, Vector3* closest1) {
    return std::sqrt(SqrRay3Ray3(ray0, ray1, closest0, closest1));
}

float SqrRay3Ray3(const Ray3& ray0, const Ray3& ray1, Vector3* closest0, Vector3* closest1) {
    return LinearPair::SqrRayRay(ray0, ray1, closest0, closest1);
}

float Ray3Segment3(const Ray3& ray, const Segment3& segment, Vector3* closest0, Vector3* closest1) {
    return std::sqrt(SqrRay3Segment3(ray, segment, closest0, closest1));
}

float SqrRay3Segment3(const Ray3& ray, const Segment3& segment, Vector3* closest0, Vector3* closest1) {
    return LinearPair::SqrRaySegment(ray, segment, closest0, closest1);
}

float Segment3Segment3(const Segment3& segment0, const Segment3& segment1, Vector3* closest0, Vector3* closest1) {
    return std::sqrt(SqrSegment3Segment3(segment0, segment1, closest0, closest1));
}

float SqrSegment3Segment3(const Segment3& segment0, const Segment3& segment1, Vector3* closest0, Vector3* closest1) {
    return LinearPair::SqrSegmentSegment(segment0, segment1, closest0, closest1);
}

float Segment3Box3(const Segment3& segment, const Box3& box, Vector3* closest0, Vector3* closest1) {
    return std::sqrt(SqrSegment3Box3(segment, box, closest0, closest1));
}

float SqrSegment3Box3(const Segment3& segment, const Box3& box, Vector3* closest0, Vector3* closest1) {
    Line3Box3Distance onLine;
    const float sqrDistance = SqrLine3Box3({segment.center, segment.direction}, box, onLine);
    if (onLine.lineParameter >= -segment.extent && onLine.lineParameter <= segment.extent) {
        if (closest0) *closest0 = onLine.closestPoint0;
        if (closest1) *closest1 = onLine.closestPoint1;
        return sqrDistance;
    }
    // Past an end, that end is the segment's nearest point.
    const Vector3 end = onLine.lineParameter > segment.extent ? segment.p1 : segment.p0;
    if (closest0) *closest0 = end;
    return SqrPointBox3(end, box, closest1);
}

float Line3Box3(const Line3& line, const Box3& box, Line3Box3Distance& result) {
    return std::sqrt(SqrLine3Box3(line, box, result));
}

}  // namespace undercut::geometry::Distance3
