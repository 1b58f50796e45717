/*
 * Intersects two rays in two steps. ClassifyRayRay treats them as whole lines, so its parameters
 * may be negative; FindRayRay then drops what lies behind an origin.
 */
#include "geometry/Intersection2.h"

#include <algorithm>

namespace undercut::geometry::Intersection2 {
namespace {

float DotPerp(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

IntersectionType ClassifyRayRay(const Ray2& ray0, const Ray2& ray1, float& s0, float& s1) {
    s0 = s1 = 0;
    const Vector2 offset = ray1.origin - ray0.origin;
    const float determinant = DotPerp(ray0.direction, ray1.direction);
    // Solves origin0 + s0 * direction0 = origin1 + s1 * direction1. From (0, 0) along (1, 0) and
    // from (3, -2) along (0, 1), the determinant is 1, s0 is 3 and s1 is 2: they cross at (3, 0).
    if (std::abs(determinant) > Intersection::ParallelTolerance) {
        const float inverse = 1 / determinant;
        s0 = DotPerp(offset, ray1.direction) * inverse;
        s1 = DotPerp(offset, ray0.direction) * inverse;
        return IntersectionType::Point;
    }
    // The offset is normalised so that the tolerance does not depend on how far apart the origins
    // are.
    if (std::abs(DotPerp(offset.Normalized(), ray1.direction)) > Intersection::ParallelTolerance) {
        return IntersectionType::Empty;
    }
    s0 = Vector2::Dot(offset, ray0.direction);
    return IntersectionType::Ray;
}

bool FindRayRay(const Ray2& ray0, const Ray2& ray1, LinearIntersection2& result) {
    float s0 = 0, s1 = 0;
    const IntersectionType type = ClassifyRayRay(ray0, ray1, s0, s1);
    result = {};
    if (type == IntersectionType::Ray) {
        const bool opposed = Vector2::Dot(ray0.direction, ray1.direction) < 0;
        // The second ray starts behind the first and points away from it, so they share nothing.
        if (opposed && s0 < 0) return false;
        result = {opposed && s0 == 0 ? IntersectionType::Point : type, ray1.origin, s0};
    } else if (type == IntersectionType::Point && std::min(s0, s1) >= -Intersection::ParameterTolerance) {
        // A crossing that the tolerance admitted just behind the origin is moved onto it.
        s0 = std::max(s0, 0.0f);
        result = {type, ray0.origin + ray0.direction * s0, s0};
    }
    return result.type != IntersectionType::Empty;
}

}  // namespace undercut::geometry::Intersection2
