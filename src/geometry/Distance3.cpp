/*
 * Measures along the plane's normal, which must be of unit length for both results to hold.
 */
#include "geometry/Distance3.h"

namespace undercut::geometry::Distance3 {

float SqrPointPlane(Vector3 point, const Plane3& plane, Vector3& closest) {
    const float distance = plane.GetSignedDistance(point);
    // With normal (0, 1, 0) and constant 2, the point (1, 5, 0) has distance 3, closest point (1,
    // 2, 0) and result 9.
    closest = point - plane.normal * distance;
    return distance * distance;
}

}  // namespace undercut::geometry::Distance3
