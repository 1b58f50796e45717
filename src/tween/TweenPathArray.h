#pragma once

#include <vector>

#include "base/Vector.h"

namespace undercut {

/// The spline of a path move: a uniform Catmull-Rom curve through a copy of its control points, the first and
/// last of which only shape the ends.
class TweenPathArray {
public:
    explicit TweenPathArray(std::vector<Vector3> points) : points(std::move(points)) {}

    /// At `t` of the whole path: the second point at 0, the last but one at 1.
    Vector3 Interpolate(float t) const;
    const std::vector<Vector3>& GetPoints() const { return points; }

private:
    std::vector<Vector3> points;
};

}  // namespace undercut
