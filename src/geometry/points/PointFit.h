#pragma once

#include <span>

#include "geometry/shapes/Box.h"
#include "geometry/shapes/Linear.h"
#include "geometry/shapes/Plane3.h"

/// Least-squares fits through the mean of some points. No points give the all-zero shape.
namespace undercut::geometry::PointFit {

// Along the principal axes, least spread first. The extents are the variances; they do not enclose the points.
Box2 GaussianBox2(std::span<const Vector2> points);
Box3 GaussianBox3(std::span<const Vector3> points);

// These minimise the distances measured at right angles.
Line2 OrthogonalLine2(std::span<const Vector2> points);
Line3 OrthogonalLine3(std::span<const Vector3> points);
Plane3 OrthogonalPlane3(std::span<const Vector3> points);

}  // namespace undercut::geometry::PointFit
