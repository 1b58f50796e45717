#pragma once

#include <stdexcept>
#include <vector>

#include "base/Ref.h"
#include "base/Vector.h"

namespace undercut {

/// Walks over a path's control points one by one and keeps one selected, so that an editing tool can list, pick,
/// add, insert and remove points around the selection. It changes the list only; the owner rebuilds the path.
/// `Path` gives `GetPoints()` and `Path::MakePoint(position)`, `Path::PositionOf(point)` for its point type.
/// Operations on a selection or current point that is not in the list throw `std::out_of_range` first.
template <class Path, class Point>
class PointCursor {
public:
    static constexpr Vector3 UnitStep{1, 0, 0};

    explicit PointCursor(Path& path) : path(path) {}

    // Enumeration.
    bool MoveNext() { return ++current < Count(); }
    void Reset() { current = -1; }
    const Point& GetCurrent() const { return Points().at(Checked(current)); }
    void SetCurrent(const Point& point) { Points().at(Checked(current)) = point; }
    int GetCurrentIndex() const { return current; }

    // Selection; -1 is none.
    const Point& GetSelected() const { return Points().at(Checked(selected)); }
    void SetSelected(const Point& point) { Points().at(Checked(selected)) = point; }
    int GetSelectedIndex() const { return selected; }
    bool IsCurrentSelected() const { return current == selected; }
    bool HasSelection() const { return selected != -1; }
    void SelectCurrent(bool select) { selected = select ? current : -1; }
    void SelectFirst() { selected = Count() == 0 ? -1 : 0; }
    /// Wraps from the last point to the first.
    void SelectNext() { selected = selected < Count() - 1 ? selected + 1 : 0; }
    void SelectPrevious() { selected = selected > 0 ? selected - 1 : Count() - 1; }

    // Editing.
    /// The last point plus a unit step (the origin in an empty list), selected.
    void AppendPoint() {
        const Vector3 position = Points().empty() ? Vector3{} : Path::PositionOf(Points().back()) + UnitStep;
        Points().push_back(Path::MakePoint(position));
        selected = Count() - 1;
    }
    /// Halfway from the previous point (wrapping to the last), at the selection, which the new point becomes.
    void InsertBefore() {
        if (InsertBesideSinglePoint()) return;
        const int before = selected - 1 < 0 ? Count() - 1 : selected - 1;
        InsertMidpoint(Checked(before), Checked(selected), selected);
    }
    /// Halfway to the next point, selected; with the last point selected, a copy of it just before it.
    void InsertAfter() {
        if (InsertBesideSinglePoint()) return;
        const int after = selected + 1 == Count() ? Count() - 1 : selected + 1;
        InsertMidpoint(Checked(after), Checked(selected), after);
        selected = after;
    }
    void RemoveSelected() {
        Points().erase(Points().begin() + Checked(selected));
        KeepSelectionInRange();
    }
    void RemoveLast() {
        if (Points().empty()) return;
        Points().pop_back();
        KeepSelectionInRange();
    }

protected:
    Path& GetPath() const { return *path; }
    std::vector<Point>& Points() const { return path->GetPoints(); }
    int Count() const { return static_cast<int>(Points().size()); }
    int Checked(int index) const {
        if (index < 0 || index >= Count()) throw std::out_of_range("No such point in the path");
        return index;
    }

    int selected = -1;

private:
    /// A lone point gets a neighbour one unit step on, inserted before it.
    bool InsertBesideSinglePoint() {
        if (Count() != 1) return false;
        Points().insert(Points().begin(), Path::MakePoint(Path::PositionOf(Points().front()) + UnitStep));
        return true;
    }
    void InsertMidpoint(int a, int b, int at) {
        const Vector3 middle = (Path::PositionOf(Points()[static_cast<std::size_t>(a)]) +
                                Path::PositionOf(Points()[static_cast<std::size_t>(b)])) /
                               2;
        Points().insert(Points().begin() + at, Path::MakePoint(middle));
    }
    void KeepSelectionInRange() {
        if (selected >= Count()) selected = Count() - 1;
    }

    Ref<Path> path;
    int current = -1;
};

}  // namespace undercut
