#pragma once

#include <vector>

#include "model/race/track/TrackPathPoint.h"

namespace undercut {

class TrackPath;

/// What an editor needs to change the current curve of a path: two cursors, two selections and the edits.
class TrackPathEditContext {
public:
    static constexpr int None = -1;

    explicit TrackPathEditContext(TrackPath& path) : path(path) {}

    // Walking over the control points and the built points; false once past the last.
    bool NextControlPoint();
    bool NextPoint();
    void ResetCursors();
    Vector3& GetCursorPosition();
    Vector3 GetPointPosition() const;

    // Selecting.
    bool HasSelection() const { return selectedControl != None; }
    bool IsCursorSelected() const { return controlCursor == selectedControl; }
    void SetCursorSelected(bool selected) { selectedControl = selected ? controlCursor : None; }
    Vector3& GetSelectedPosition();
    void SelectFirst();
    void SelectNext();
    void SelectPrevious();
    bool HasPointSelection() const { return selectedPoint != None; }
    bool IsPointCursorSelected() const { return pointCursor == selectedPoint; }
    void SetPointCursorSelected(bool selected) { selectedPoint = selected ? pointCursor : None; }
    PathPointKind& GetSelectedPointKind();

    // Edits that leave the rebuild to the caller. A new point becomes the selection.
    void AppendControlPoint();
    void InsertBefore();
    void InsertAfter();
    void DeleteSelected();
    void DeleteLast();

    // Edits that rebuild.
    void Reverse();
    void MakeStart();
    void ScaleUp();
    void ScaleDown();

    int controlCursor = None;
    int selectedControl = None;
    int pointCursor = None;
    int selectedPoint = None;

private:
    std::vector<Vector3>& Controls();
    int ControlCount();
    void Delete(int index);
    void Scale(float factor);

    TrackPath& path;
};

}  // namespace undercut
