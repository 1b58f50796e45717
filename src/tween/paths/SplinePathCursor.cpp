/*
 * Reorders a spline path's points in place, without rebuilding the path.
 */
#include "tween/paths/SplinePathCursor.h"

#include <algorithm>

namespace undercut {

void SplinePathCursor::ReversePoints() {
    std::vector<Vector3>& points = Points();
    // A closed A, B, C, D becomes A, D, C, B; an empty list has no first point to step over.
    const bool closed = !points.empty() && GetPath().GetWrapMode() == PathWrapMode::ClosedLoop;
    std::reverse(points.begin() + (closed ? 1 : 0), points.end());
}

void SplinePathCursor::MakeSelectedFirst() {
    if (selected == Count()) selected = Count() - 1;
    std::vector<Vector3>& points = Points();
    std::rotate(points.begin(), points.begin() + Checked(selected), points.end());
}

}  // namespace undercut
