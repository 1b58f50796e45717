#pragma once

#include "geometry/Plane3.h"

/// Distances between shapes in space, with their closest points.
namespace undercut::geometry::Distance3 {

float SqrPointPlane(Vector3 point, const Plane3& plane, Vector3& closest);

}  // namespace undercut::geometry::Distance3
