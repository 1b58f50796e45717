#pragma once

#include <span>
#include <vector>

#include "base/Vector.h"

/// Convex hulls, as indices of the points. What the indices mean depends on the dimension that the points span:
/// 0, the single index 0; 1, the two ends; 2, a counter-clockwise polygon; 3, triangles facing outwards.
/// No points, or points so nearly flat that rounding breaks the hull, give false, dimension -1 and no indices.
namespace undercut::geometry::ConvexHull {

bool Create2(std::span<const Vector2> points, float epsilon, int& dimension, std::vector<int>& indices);
bool Create3(std::span<const Vector3> points, float epsilon, int& dimension, std::vector<int>& indices);

}  // namespace undercut::geometry::ConvexHull
