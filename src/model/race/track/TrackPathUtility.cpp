/*
 * Answers questions about places on a path in terms of point indices: which point is nearest,
 * ahead or behind, where a branch joins or leaves, and how far apart two points are. Searches by
 * position go through one scan over all points, and corner lookups rely on the point kinds and
 * corner pointers set when the path was built. Nothing here changes a path.
 */
#include "model/race/track/TrackPathUtility.h"

#include "base/Log.h"
#include "model/race/track/TrackPath.h"

namespace undercut::TrackPathUtility {

// On a length of 5000 a loop turns 5010 into 10, while an open path stops at 5000.
float WrapDistance(PathKind kind, float distance, float length) {
    return kind == PathKind::Open ? Math::Clamp(distance, 0, length) : Math::Repeat(distance, length);
}

// Tells whether b is at or after a, taking the shorter way round. With 166 points, a = 160 and b =
// 5 are 155 apart, so b counts as 171 and the answer is true; swapped, it is false.
bool IsAtOrAfter(int a, int b, int count) {
    const int half = count / 2;
    if (std::abs(a - b) >= half) {
        if (a < half) a += count;
        if (b < half) b += count;
    }
    return b >= a;
}

int FindNearestPointIndex(const TrackPath& path, int back, Vector3 position) {
    int nearest = 0;
    float nearestDistance = Math::MaxFloat;
    for (const TrackPathPoint& point : path.points) {
        // Squared distances order the same way and save the root. Of equally near points the first
        // wins.
        const float distance = (position - point.position).SqrMagnitude();
        if (distance < nearestDistance) {
            nearest = point.index;
            nearestDistance = distance;
        }
    }
    return WrapIndex(nearest - back, path.GetPointCount());
}

int FindIndexBefore(const TrackPath& path, Vector3 position) {
    return FindNearestPointIndex(path, 1, position);
}

int FindIndexAhead(const TrackPath& path, Vector3 position) {
    const TrackPathPoint& nearest = path.GetPoint(FindNearestPointIndex(path, 0, position));
    // A positive dot product means the position lies beyond the nearest point along the racing
    // line, so the next point is the one ahead.
    const bool passed = Vector3::Dot(position - nearest.position, nearest.lineTangent) > 0;
    return path.StepIndex(nearest.index + (passed ? 1 : 0));
}

int FindJoinIndex(const TrackPath& branch, const TrackPath& path, bool fromEnd) {
    return FindIndexBefore(path, branch.GetPoint(fromEnd ? branch.GetPointCount() - 1 : 0).position);
}

// Measures to the nearest point, not to the line between points, so the distance is not zero even
// on the path. A half width of 7 m asks for 21 m. If no point is that far away the result is 1.
int FindDivergencePoint(const TrackPath& branch, const TrackPath& path) {
    const float clearance = 3 * path.halfWidth;
    for (const TrackPathPoint& point : branch.points) {
        const TrackPathPoint& nearest = path.GetPoint(FindNearestPointIndex(path, 0, point.position));
        if (Vector3::Distance(point.position, nearest.position) >= clearance) return point.index;
    }
    return 1;
}

int FindCornerPoint(const TrackPath& path, const TrackCorner& corner, PathPointKind kind) {
    const TrackPathPoint& entry = path.GetPoint(corner.entryIndex);
    // The search begins after the point it is given, so the entry has to be checked separately.
    const TrackPathPoint* found = entry.kind == kind ? &entry : path.FindNextPointOfKind(&entry, kind);
    return found ? found->index : -1;
}

const TrackPathPoint* FindNextCornerPoint(const TrackPathPoint& point, const TrackPath& path) {
    const TrackPathPoint* found =
        path.FindNextPointOfKinds(&point, {PathPointKind::CornerMarker, PathPointKind::CornerEnd});
    // A search that comes round to the point itself counts as finding nothing.
    return found == &point ? nullptr : found;
}

NextCornerPoint ClassifyNextCornerPoint(const TrackPathPoint& point, const TrackPath& path) {
    // Only logs and goes on; a next point that lies in a corner then gives OtherCorner, as does
    // finding no next point.
    if (!point.corner) Log::Error("Path point ", point.index, " is in no corner");
    const TrackPathPoint* next = FindNextCornerPoint(point, path);
    if (!next || next->corner != point.corner) return NextCornerPoint::OtherCorner;
    return next->kind == PathPointKind::CornerMarker ? NextCornerPoint::OwnMarker : NextCornerPoint::OwnEnd;
}

// Counts the segment of the first point but not that of the last. With 166 points, 160 to 5 adds
// 11 segments, and equal indices give 0.
float GetLengthBetween(const TrackPath& path, int from, int to) {
    const int count = path.GetPointCount();
    float length = 0;
    for (int i = 0; i < WrapIndex(to - from, count); ++i) length += path.GetPoint((from + i) % count).segmentLength;
    return length;
}

// Runs from the turn-in marker to the corner's end, so it leaves out the entry and end segments
// that the corner's stored length includes.
float GetCornerLength(const TrackPath& path, const TrackCorner& corner) {
    return GetLengthBetween(path, FindCornerPoint(path, corner, PathPointKind::CornerMarker),
                            FindCornerPoint(path, corner, PathPointKind::CornerEnd));
}

}  // namespace undercut::TrackPathUtility
