#pragma once

#include <span>
#include <vector>

#include "base/Vector.h"

/// An outline that wraps points more tightly than their convex hull.
namespace undercut::geometry::ConcaveHull2 {

/// Digs into each edge that is more than `threshold` times as long as the way from its nearer end to an inner point.
/// A threshold that is not positive, or points that span no area, are logged and give false and no indices.
bool Create(std::span<const Vector2> points, float threshold, float epsilon, std::vector<int>& concaveIndices,
            std::vector<int>& convexIndices);

}  // namespace undercut::geometry::ConcaveHull2
