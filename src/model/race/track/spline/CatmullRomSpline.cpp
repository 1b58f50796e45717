/*
 * Keeps the cubic of each segment in the segment's first point, so that an edit rebuilds only the
 * curves near it. Moving, inserting or removing a point and switching between open and closed all
 * go through RebuildAround, which also marks the lengths as stale.
 */
#include "model/race/track/spline/CatmullRomSpline.h"

#include <stdexcept>

namespace undercut {

CatmullRomSpline CatmullRomSpline::Create(std::span<const Vector3> positions, bool closed) {
    CatmullRomSpline spline;
    spline.closed = closed;
    for (Vector3 position : positions) spline.points.emplace_back().point = position;
    if (spline.HasSegments()) {
        for (int i = 0; i < spline.GetSegmentCount(); ++i) spline.BuildSegment(i);
    }
    return spline;
}

void CatmullRomSpline::SetClosed(bool value) {
    if (closed == value) return;
    closed = value;
    // Only segments near the two ends take neighbours from across the seam, so the rest keep their
    // curves.
    RebuildAround(0);
    RebuildAround(GetPointCount() - 1);
}

Vector3 CatmullRomSpline::GetPoint(int index) const {
    return At(index).point;
}

void CatmullRomSpline::SetPoint(int index, Vector3 position) {
    At(index).point = position;
    RebuildAround(index);
}

void CatmullRomSpline::AddPoint(Vector3 position) {
    InsertAt(GetPointCount(), position);
}

void CatmullRomSpline::InsertAt(int index, Vector3 position) {
    if (index < 0 || index > GetPointCount()) throw std::out_of_range("No such place in the spline");
    points.emplace(points.begin() + index)->point = position;
    RebuildAround(index);
}

void CatmullRomSpline::InsertAfter(int index, Vector3 position) {
    InsertAt(index + 1, position);
}

void CatmullRomSpline::RemoveAt(int index) {
    if (index < 0 || index >= GetPointCount()) throw std::out_of_range("No such point in the spline");
    points.erase(points.begin() + index);
    // Once the point is gone, segments `index - 2` to `index` have new neighbours. Centring on
    // `index - 1` covers them.
    RebuildAround(index - 1);
}

void CatmullRomSpline::Clear() {
    points.clear();
    lengthsDirty = true;
}

void CatmullRomSpline::BuildSegment(int index) {
    const int count = GetPointCount();
    const auto neighbour = [&](int offset) {
        // A closed spline wraps round, while an open one repeats its end point: segment 0 then has
        // point 0 as both p0 and p1.
        return At(closed ? Math::Modulo(index + offset, count) : Math::Clamp(index + offset, 0, count - 1)).point;
    };
    const Vector3 p0 = neighbour(-1), p1 = neighbour(0), p2 = neighbour(1), p3 = neighbour(2);
    PathSplinePoint& segment = At(index);
    // In c0 + c1 t + c2 t² + c3 t³, t = 0 gives p1 and t = 1 adds up to p2, so neighbouring
    // segments meet.
    segment.c0 = p1;
    segment.c1 = (p2 - p0) * 0.5f;
    segment.c2 = p0 - p1 * 2.5f + p2 * 2 - p3 * 0.5f;
    segment.c3 = (-p0 + p1 * 3 - p2 * 3 + p3) * 0.5f;
}

void CatmullRomSpline::RebuildAround(int index) {
    lengthsDirty = true;
    if (!HasSegments()) return;
    // Point 5 is p3 of segment 3, p2 of segment 4, p1 of segment 5 and p0 of segment 6, hence this
    // range.
    for (int i = index - 2; i <= index + 1; ++i) {
        const int segment = closed ? Math::Modulo(i, GetPointCount()) : i;
        if (segment >= 0 && segment < GetSegmentCount()) BuildSegment(segment);
    }
}

}  // namespace undercut
