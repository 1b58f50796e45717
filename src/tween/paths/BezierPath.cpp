/*
 * Turns a list of control points into measured cubic or straight spans. Edits touch only the
 * points; `Rebuild` applies the tangent rules, fills the spans and has `PathBase` measure them,
 * and until then curve queries answer from the old spans. Those queries go through `Segment`,
 * which checks the index. The cursor tracks which handle of the selected point is picked.
 */
#include "tween/paths/BezierPath.h"

#include <algorithm>
#include <stdexcept>

namespace undercut {

void BezierPath::AddPoint(BezierHandleMode mode, Vector3 position, Vector3 inTangent, Vector3 outTangent) {
    points.push_back({mode, position, inTangent, outTangent});
}

void BezierPath::InsertPoint(int index, BezierHandleMode mode, Vector3 position, Vector3 inTangent,
                             Vector3 outTangent) {
    // An index equal to the count is valid and appends.
    if (index < 0 || index > GetPointCount()) throw std::out_of_range("No such place in the path's points");
    points.insert(points.begin() + index, {mode, position, inTangent, outTangent});
}

void BezierPath::RemoveLastPoint() {
    if (points.empty()) throw std::out_of_range("The path has no points to remove");
    points.pop_back();
}

void BezierPath::ReversePoints() {
    std::reverse(points.begin(), points.end());
    // Walking the other way, a point is left on the side it used to be entered from, so its
    // tangents trade roles.
    for (BezierPathPoint& point : points) std::swap(point.inTangent, point.outTangent);
}

BezierPathCursor BezierPath::CreateCursor() {
    return BezierPathCursor(*this);
}

void BezierPath::ApplyHandleRule(BezierPathPoint& point, Vector3 previous, Vector3 next) {
    switch (point.handleMode) {
        case BezierHandleMode::Corner: point.inTangent = point.outTangent = {}; break;
        // A quarter of the line between the neighbours: with them at x 0 and 8, the tangents are
        // -2 and 2.
        case BezierHandleMode::Auto:
            point.inTangent = (next - previous) * -0.25f;
            point.outTangent = (next - previous) * 0.25f;
            break;
        case BezierHandleMode::Mirrored: point.outTangent = -point.inTangent; break;
        case BezierHandleMode::Free: break;
    }
}

void BezierPath::Rebuild() {
    const int n = GetPointCount();
    // Fewer than two points make no curve: the old spans go and the length drops to 0, but the
    // version stays, as `EndRebuild` is not reached.
    if (n < 2) {
        spans.reset();
        BeginRebuild();
        return;
    }
    const bool closed = GetWrapMode() == PathWrapMode::ClosedLoop;
    const auto at = [&](int index) -> BezierPathPoint& {
        return points[static_cast<std::size_t>(closed ? PathMath::WrapIndex(index, n)
                                                      : PathMath::ClampIndex(index, n))];
    };
    // Four points make three spans, or four when closed, the last running back to the first point.
    const int count = closed ? n : n - 1;
    spans.emplace();
    spans->reserve(static_cast<std::size_t>(count));
    BeginRebuild();
    for (int c = 0; c < count; ++c) {
        BezierPathPoint& from = at(c);
        BezierPathPoint& to = at(c + 1);
        ApplyHandleRule(from, at(c - 1).position, to.position);
        ApplyHandleRule(to, from.position, at(c + 2).position);
        BezierSegment& segment = spans->emplace_back();
        segment.p0 = from.position;
        segment.p3 = to.position;
        segment.c1 = segment.p0 + from.outTangent;
        segment.c2 = segment.p3 + to.inTangent;
        const bool corners = from.handleMode == BezierHandleMode::Corner && to.handleMode == BezierHandleMode::Corner;
        segment.curve = corners ? BezierSegment::Curve::Straight : BezierSegment::Curve::Cubic;
        // `AddSpan` measures through `Segment(c)`, so the segment has to be in the list with its
        // points and curve set by now.
        AddSpan(c, segment);
    }
    EndRebuild();
}

const BezierSegment& BezierPath::Segment(int span) const {
    if (!spans) ThrowNullReference();
    if (span < 0 || span >= GetSpanCount()) throw std::out_of_range("No such span in the path");
    return (*spans)[static_cast<std::size_t>(span)];
}

float BezierPath::MeasureSpan(int span) const {
    const BezierSegment& segment = Segment(span);
    return segment.curve == BezierSegment::Curve::Straight ? Vector3::Distance(segment.p0, segment.p3)
                                                           : PathBase::MeasureSpan(span);
}

Vector3 BezierPath::PointAt(int span, float u) const {
    const BezierSegment& s = Segment(span);
    // Here u is proportional to distance. A cubic with both tangents zero draws the same line but
    // unevenly: at u 0.25 it has covered 0.156 of it.
    if (s.curve == BezierSegment::Curve::Straight) return s.p0 + (s.p3 - s.p0) * u;
    const float v = 1 - u;
    return s.p0 * (v * v * v) + s.c1 * (3 * v * v * u) + s.c2 * (3 * v * u * u) + s.p3 * (u * u * u);
}

Vector3 BezierPath::DerivativeAt(int span, float u) const {
    const BezierSegment& s = Segment(span);
    if (s.curve == BezierSegment::Curve::Straight) return s.p3 - s.p0;
    // At u 0 the sum below is 3 * (c1 - p0), three times the out tangent.
    const float v = 1 - u;
    return s.p0 * (-3 * v * v) + s.c1 * (3 * v * v - 6 * v * u) + s.c2 * (6 * v * u - 3 * u * u) + s.p3 * (3 * u * u);
}

Vector3 BezierPath::SecondDerivativeAtParameter(int span, float u) const {
    const BezierSegment& s = Segment(span);
    if (s.curve == BezierSegment::Curve::Straight) return {};
    return (s.p0 - s.c1 * 2 + s.c2) * (6 * (1 - u)) + (s.c1 - s.c2 * 2 + s.p3) * (6 * u);
}

void BezierPathCursor::SelectCurrent(bool select) {
    PointCursor::SelectCurrent(select);
    // A picked handle belongs to the point that was selected before.
    handle = Handle::None;
}

bool BezierPathCursor::HasEditableHandles() const {
    if (selected < 0 || selected >= Count()) return false;
    const BezierHandleMode mode = Points()[static_cast<std::size_t>(selected)].handleMode;
    // `Rebuild` overwrites both tangents in the other two modes, so edits there would be lost.
    return mode == BezierHandleMode::Mirrored || mode == BezierHandleMode::Free;
}

}  // namespace undercut
