/*
 * Projects a point by asking Distance3 for the closest point and ignoring the squared distance.
 */
#include "geometry/Plane3.h"

#include "geometry/Distance3.h"

namespace undercut::geometry {

Vector3 Plane3::ProjectPoint(Vector3 point) const {
    Vector3 closest;
    Distance3::SqrPointPlane(point, *this, closest);
    return closest;
}

}  // namespace undercut::geometry
