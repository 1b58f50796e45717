/*
 * Holds a path as two curves, the centre line and a racing line derived from it, and has
 * TrackPathBuilder turn them into points. Changes to control points take effect in two stages:
 * RebuildCurve or ReverseCurves resamples the curves and raises changeCount, and Build then
 * remakes the points. Corners, straights and braking are analysed only on request, which the
 * constructor makes for closed paths.
 */
#include "model/race/track/TrackPath.h"

#include <algorithm>

#include "base/Log.h"
#include "model/race/track/TrackPathBuilder.h"
#include "model/race/track/TrackPathUtility.h"

namespace undercut {

TrackPath::TrackPath(PathKind kind, std::vector<Vector3> centreLine) : kind(kind) {
    centreCurve.controlPoints = std::move(centreLine);
    RebuildCurve();
    Build(!IsOpen());
}

TrackPath TrackPath::Connect(Vector3 from, Vector3 fromDirection, Vector3 to, Vector3 toDirection) {
    constexpr int kSegments = 5;
    // Handles a third of the distance long space the points evenly when both directions lie along
    // the straight from start to end. The curve is a cubic Bezier, taken at six values of t from 0
    // to 1.
    const float reach = Vector3::Distance(from, to) / 3;
    const Vector3 leaving = from + fromDirection * reach;
    const Vector3 arriving = to - toDirection * reach;
    std::vector<Vector3> bezier;
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments, u = 1 - t;
        bezier.push_back(from * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) +
                         to * (t * t * t));
    }
    return TrackPath(PathKind::Open, std::move(bezier));
}

const TrackPathPoint* TrackPath::GetFirstPoint() const {
    if (!points.empty()) return &points.front();
    Log::Error("A track path has no points");
    return nullptr;
}

const TrackPathPoint* TrackPath::GetLastPoint() const {
    return points.empty() ? nullptr : &points.back();
}

const TrackPathPoint* TrackPath::FindNextPointOfKind(const TrackPathPoint* from, PathPointKind wanted) const {
    return FindNextPointOfKinds(from, {wanted});
}

const TrackPathPoint* TrackPath::FindNextPointOfKinds(const TrackPathPoint* from,
                                                      std::initializer_list<PathPointKind> wanted) const {
    if (!from) return nullptr;
    const int count = GetPointCount();
    // On a closed path the search goes once round and tests the starting point last: from index 7
    // of 10 it tries 8 and 9, then 0 to 7. An open path stops at its end.
    const int last = IsOpen() ? count - 1 : from->index + count;
    for (int i = from->index + 1; count > 0 && i <= last; ++i) {
        const TrackPathPoint& point = points[i % count];
        if (std::find(wanted.begin(), wanted.end(), point.kind) != wanted.end()) return &point;
    }
    return nullptr;
}

int TrackPath::StepIndex(int index) const {
    return TrackPathUtility::StepIndex(index, GetPointCount(), kind);
}

void TrackPath::RebuildCurve() {
    TrackPathCurve& curve = GetCurrentCurve();
    curve.Rebuild(kind);
    if (curve.samples.empty()) return;
    // An existing racing curve is kept, so later edits to the centre line do not overwrite it.
    // Deriving one raises changeCount as well, so a single call can add two.
    if (racingCurve.samples.empty()) DeriveRacingCurve();
    ++changeCount;
}

void TrackPath::ReverseCurves() {
    for (TrackPathCurve* curve : {&centreCurve, &racingCurve}) {
        // Both curves are turned together, since they must run the same way. The points stay as
        // they were until Build is called.
        curve->Reverse(kind);
        curve->Rebuild(kind);
    }
    ++changeCount;
}

void TrackPath::DeriveRacingCurve() {
    constexpr float kFullPullAngle = 80;  // A turn this sharp is pulled half-way to the inside edge.
    std::vector<Vector3>& line = racingCurve.controlPoints;
    line = centreCurve.controlPoints;
    const size_t count = line.size();
    // Open paths and loops of fewer than four control points keep the plain copy of the centre
    // line.
    for (size_t i = 0; !IsOpen() && count >= 4 && i < count; ++i) {
        const Vector3 before = line[(i + count - 1) % count], after = line[(i + 1) % count];
        const Vector3 in = line[i] - before, out = after - line[i];
        const Vector3 left = Vector3::Cross(after - before, Vector3::Up).Normalized();
        // A turn of 40 degrees is half of the full angle, so it moves the point by a quarter of
        // halfWidth.
        const float pull = std::min(Vector3::Angle(in, out), kFullPullAngle) / kFullPullAngle * halfWidth * 0.5f;
        // A positive y means a turn to the right, so the pull is negated to move the point right,
        // towards the inside. The line is edited in place, so the next point measures from this
        // moved one.
        line[i] += left * (Vector3::Cross(in, out).y <= 0 ? pull : -pull);
    }
    racingCurve.Rebuild(kind);
    ++changeCount;
}

void TrackPath::Build(bool analyse) {
    halfWidth = IsOpen() ? OpenHalfWidth : LoopHalfWidth;
    // Without samples, or with two control points or fewer, the points are left as they are.
    if (racingCurve.samples.empty() || racingCurve.controlPoints.size() <= 2) return;
    TrackPathBuilder builder(*this);
    builder.BuildPoints();
    builder.BuildLines();
    if (!analyse) return;
    builder.FindCorners();
    builder.FindStraights();
    builder.MarkHeavyBraking();
    builder.ComputeDistancesToCorners();
}

}  // namespace undercut
