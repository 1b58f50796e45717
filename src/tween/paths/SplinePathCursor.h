#pragma once

#include "tween/paths/PointCursor.h"
#include "tween/paths/SplinePath.h"

namespace undercut {

/// Lists and edits the points of a `SplinePath` around a selection.
class SplinePathCursor : public PointCursor<SplinePath, Vector3> {
public:
    using PointCursor::PointCursor;

    /// Reverses the list; a closed loop keeps its first point first.
    void ReversePoints();
    /// Rotates the list so that the selected point comes first; the selected index stays as it was.
    void MakeSelectedFirst();
};

}  // namespace undercut
