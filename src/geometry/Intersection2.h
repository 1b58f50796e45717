#pragma once

#include "geometry/Intersection.h"
#include "geometry/Ray2.h"

namespace undercut::geometry {

/// Where two lines, rays or segments of the plane meet.
struct LinearIntersection2 {
    IntersectionType type = IntersectionType::Empty;
    Vector2 point;
    float parameter = 0;  // Of the point, along the first shape.
};

/// Intersections of shapes in the plane.
namespace Intersection2 {

/// How the rays' lines lie to each other; s0 and s1 are the parameters of the crossing on each.
IntersectionType ClassifyRayRay(const Ray2& ray0, const Ray2& ray1, float& s0, float& s1);
bool FindRayRay(const Ray2& ray0, const Ray2& ray1, LinearIntersection2& result);

}  // namespace Intersection2

}  // namespace undercut::geometry
