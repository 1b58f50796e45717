/*
 * Edits the control points of whichever curve of the path is current, by way of indices kept
 * between calls. Walking moves the cursors, selecting copies a cursor or steps through the points,
 * and edits act on the selection. Inserting and deleting touch only the control points, so the
 * curve is out of date until rebuilt, while reversing, changing the start and scaling rebuild it
 * at once.
 */
#include "model/race/track/TrackPathEditContext.h"

#include <algorithm>

#include "model/race/track/TrackPath.h"

namespace undercut {

std::vector<Vector3>& TrackPathEditContext::Controls() {
    return path.GetCurrentCurve().controlPoints;
}
int TrackPathEditContext::ControlCount() {
    return static_cast<int>(Controls().size());
}

// Starting from None, the first call lands on point 0. After returning false the cursor stays past
// the end, so it must be reset before another walk.
bool TrackPathEditContext::NextControlPoint() {
    return ++controlCursor < ControlCount();
}
bool TrackPathEditContext::NextPoint() {
    return ++pointCursor < path.GetPointCount();
}
void TrackPathEditContext::ResetCursors() {
    controlCursor = pointCursor = None;
}
Vector3& TrackPathEditContext::GetCursorPosition() {
    return Controls().at(controlCursor);
}
Vector3 TrackPathEditContext::GetPointPosition() const {
    return path.GetPoint(pointCursor).position;
}

// Throws without a selection, since -1 becomes a huge index.
Vector3& TrackPathEditContext::GetSelectedPosition() {
    return Controls().at(selectedControl);
}
PathPointKind& TrackPathEditContext::GetSelectedPointKind() {
    return path.points.at(selectedPoint).kind;
}
void TrackPathEditContext::SelectFirst() {
    selectedControl = Controls().empty() ? None : 0;
}
void TrackPathEditContext::SelectNext() {
    selectedControl = Math::Modulo(selectedControl + 1, ControlCount());
}
// Both the first point and None lead to the last point; an empty curve gives None.
void TrackPathEditContext::SelectPrevious() {
    selectedControl = (selectedControl > 0 ? selectedControl : ControlCount()) - 1;
}

void TrackPathEditContext::AppendControlPoint() {
    constexpr float kStep = 200;  // Metres.
    Controls().push_back(Controls().empty() ? Vector3::Zero : Controls().back() + Vector3::Right * kStep);
    selectedControl = ControlCount() - 1;
}

// The new point takes the selected index and so becomes the selection. Between (0, 0, 0) and a
// selected (200, 0, 0) it lies at (100, 0, 0). For the first point the neighbour is the last one.
void TrackPathEditContext::InsertBefore() {
    const Vector3 selected = GetSelectedPosition();
    const Vector3 before = Controls()[Math::Modulo(selectedControl - 1, ControlCount())];
    // A lone point is its own neighbour, and the midpoint would fall on top of it.
    const Vector3 position = ControlCount() == 1 ? selected + Vector3::Right : (before + selected) / 2;
    path.GetCurrentCurve().InsertControlPoint(selectedControl, position);
}

void TrackPathEditContext::InsertAfter() {
    const Vector3 selected = GetSelectedPosition();
    if (ControlCount() == 1) {
        InsertBefore();
    } else if (selectedControl == ControlCount() - 1) {
        path.GetCurrentCurve().InsertControlPoint(selectedControl, selected);
    } else {
        // Inserting after a point is inserting before its successor.
        ++selectedControl;
        InsertBefore();
    }
}

void TrackPathEditContext::DeleteSelected() {
    Delete(selectedControl);
}
void TrackPathEditContext::DeleteLast() {
    Delete(ControlCount() - 1);
}

// Ignores None and other indices outside the curve. The selection keeps its index, so it passes to
// the following point, or to the new last one; emptying the curve makes it None.
void TrackPathEditContext::Delete(int index) {
    if (index < 0 || index >= ControlCount()) return;
    Controls().erase(Controls().begin() + index);
    selectedControl = std::min(selectedControl, ControlCount() - 1);
}

void TrackPathEditContext::Reverse() {
    path.ReverseCurves();
}

// With C selected, A B C D becomes C D A B. Only the current curve is turned and rebuilt, and the
// selected index stays the same.
void TrackPathEditContext::MakeStart() {
    if (!HasSelection() || Controls().empty()) return;
    std::rotate(Controls().begin(), Controls().begin() + std::min(selectedControl, ControlCount() - 1),
                Controls().end());
    path.RebuildCurve();
}

// Up and then down gives 1.025 * 0.975 = 0.999, not quite the old size.
void TrackPathEditContext::ScaleUp() {
    Scale(1.025f);
}
void TrackPathEditContext::ScaleDown() {
    Scale(0.975f);
}

void TrackPathEditContext::Scale(float factor) {
    for (TrackPathCurve* curve : {&path.centreCurve, &path.racingCurve}) {
        for (Vector3& point : curve->controlPoints) point *= factor;
        curve->Rebuild(path.kind);
    }
    for (TrackPathPoint& point : path.points) point.position *= factor;
    // The curves were rebuilt directly and not through the path, so the change is counted here.
    ++path.changeCount;
}

}  // namespace undercut
