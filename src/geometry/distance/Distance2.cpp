#include "geometry/distance/Distance2.h"

#include "geometry/distance/LinearPair.h"
#include "geometry/distance/PointDistance.h"

namespace undercut::geometry::Distance2 {

float PointAxisAlignedBox2(Vector2 point, const AxisAlignedBox2& box, Vector2* closest) {
    return std::sqrt(PointDistance::SqrPointAxisAlignedBox(point, box, closest));
}

float SqrPointAxisAlignedBox2(Vector2 point, const AxisAlignedBox2& box, Vector2* closest) {
    return PointDistance::SqrPointAxisAlignedBox(point, box, closest);
}

float PointBox2(Vector2 point, const Box2& box, Vector2* closest) {
    return std::sqrt(PointDistance::SqrPointBox(point, box, closest));
}

float SqrPointBox2(Vector2 point, const Box2& box, Vector2* closest) {
    return PointDistance::SqrPointBox(point, box, closest);
}

float PointCircle2(Vector2 point, const Circle2& circle, Vector2* closest) {
    return PointDistance::PointBall(point, circle, closest);
}

float PointLine2(Vector2 point, const Line2& line, Vector2* closest) {
    return std::sqrt(PointDistance::SqrPointLine<Vector2>(point, line, closest));
}

float SqrPointLine2(Vector2 point, const Line2& line, Vector2* closest) {
    return PointDistance::SqrPointLine<Vector2>(point, line, closest);
}

float PointRay2(Vector2 point, const Ray2& ray, Vector2* closest) {
    return std::sqrt(PointDistance::SqrPointRay(point, ray, closest));
}

float SqrPointRay2(Vector2 point, const Ray2& ray, Vector2* closest) {
    return PointDistance::SqrPointRay(point, ray, closest);
}

float PointSegment2(Vector2 point, const Segment2& segment, Vector2* closest) {
    return std::sqrt(PointDistance::SqrPointSegment(point, segment, closest));
}

float SqrPointSegment2(Vector2 point, const Segment2& segment, Vector2* closest) {
    return PointDistance::SqrPointSegment(point, segment, closest);
}

float PointTriangle2(Vector2 point, const Triangle2& triangle, Vector2* closest) {
    return std::sqrt(SqrPointTriangle2(point, triangle, closest));
}

float SqrPointTriangle2(Vector2 point, const Triangle2& triangle, Vector2* closest) {
    // A triangle with no area has no inside, only its edges, which the same-side test would take for all its line.
    if (triangle.CalcDeterminant() != 0 && triangle.Contains(point)) {
        if (closest) *closest = point;
        return 0;
    }
    // The nearest edge; of equally near ones the later.
    const std::array<Vector2, 3> corners = triangle.GetVertices();
    float best = Math::Infinity;
    for (int edge = 0; edge < 3; ++edge) {
        Vector2 onEdge;
        const float sqrDistance =
            PointDistance::SqrPointSegment(point, Segment2(corners[edge], corners[(edge + 1) % 3]), &onEdge);
        if (sqrDistance <= best) {
            best = sqrDistance;
            if (closest) *closest = onEdge;
        }
    }
    return best;
}

float Line2Line2(const Line2& line0, const Line2& line1, Vector2* closest0, Vector2* closest1) {
    return std::sqrt(SqrLine2Line2(line0, line1, closest0, closest1));
}

float SqrLine2Line2(const Line2& line0, const Line2& line1, Vector2* closest0, Vector2* closest1) {
    return LinearPair::SqrLineLine<Vector2>(line0, line1, closest0, closest1);
}

float Line2Ray2(const Line2& line, const Ray2& ray, Vector2* closest0, Vector2* closest1) {
    return std::sqrt(SqrLine2Ray2(line, ray, closest0, closest1));
}

float SqrLine2Ray2(const Line2& line, const Ray2& ray, Vector2* closest0, Vector2* closest1) {
    return LinearPair::SqrLineRay<Vector2>(line, ray, closest0, closest1);
}

float Line2Segment2(const Line2& line, const Segment2& segment, Vector2* closest0, Vector2* closest1) {
    return std::sqrt(SqrLine2Segment2(line, segment, closest0, closest1));
}

float SqrLine2Segment2(const Line2& line, const Segment2& segment, Vector2* closest0, Vector2* closest1) {
    return LinearPair::SqrLineSegment<Vector2>(line, segment, closest0, closest1);
}

float Ray2Ray2(const Ray2& ray0, const Ray2& ray1, Vector2* closest0, Vector2* closest1) {
    return std::sqrt(SqrRay2Ray2(ray0, ray1, closest0, closest1));
}

float SqrRay2Ray2(const Ray2& ray0, const Ray2& ray1, Vector2* closest0, Vector2* closest1) {
    return LinearPair::SqrRayRay(ray0, ray1, closest0, closest1);
}

float Ray2Segment2(const Ray2& ray, const Segment2& segment, Vector2* closest0, Vector2* closest1) {
    return std::sqrt(SqrRay2Segment2(ray, segment, closest0, closest1));
}

float SqrRay2Segment2(const Ray2& ray, const Segment2& segment, Vector2* closest0, Vector2* closest1) {
    return LinearPair::SqrRaySegment(ray, segment, closest0, closest1);
}

float Segment2Segment2(const Segment2& segment0, const Segment2& segment1, Vector2* closest0, Vector2* closest1) {
    return std::sqrt(SqrSegment2Segment2(segment0, segment1, closest0, closest1));
}

float SqrSegment2Segment2(const Segment2& segment0, const Segment2& segment1, Vector2* closest0, Vector2* closest1) {
    return LinearPair::SqrSegmentSegment(segment0, segment1, closest0, closest1);
}

}  // namespace undercut::geometry::Distance2
