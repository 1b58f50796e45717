#pragma once

#include "model/race/track/TrackPathPoint.h"

namespace undercut {

class TrackPath;

/// Index arithmetic and searches along a path.
namespace TrackPathUtility {

/// A count of 0 leaves the index as it is.
constexpr int WrapIndex(int index, int count) {
    return count == 0 ? index : (index % count + count) % count;
}

constexpr int ClampIndex(int index, int count) {
    return index < 0 ? 0 : index >= count ? count - 1 : index;
}

constexpr int StepIndex(int index, int count, PathKind kind) {
    return kind == PathKind::Open ? ClampIndex(index, count) : WrapIndex(index, count);
}

/// Whether `index` lies from `start` to `end`, both included, going round a loop.
constexpr bool IsInWindow(int start, int end, int index) {
    return end < start ? index >= start || index <= end : index >= start && index <= end;
}

float WrapDistance(PathKind kind, float distance, float length);

/// Whether point `b` of a loop is at, or less than half a lap after, point `a`.
bool IsAtOrAfter(int a, int b, int count);

/// The index of the point nearest to a position, less `back`, wrapped.
int FindNearestPointIndex(const TrackPath& path, int back, Vector3 position);
/// The index of the point before the one nearest to a position.
int FindIndexBefore(const TrackPath& path, Vector3 position);
/// The index of the first point that a car at this position has not passed yet.
int FindIndexAhead(const TrackPath& path, Vector3 position);
/// Where `branch` leaves `path`, or with `fromEnd` where it joins it.
int FindJoinIndex(const TrackPath& branch, const TrackPath& path, bool fromEnd);
/// The first point of `branch` that is well clear of `path`; 1 when none is.
int FindDivergencePoint(const TrackPath& branch, const TrackPath& path);

/// The index of a corner's marker or end point, or -1.
int FindCornerPoint(const TrackPath& path, const TrackCorner& corner, PathPointKind kind);
/// The first corner marker or corner end after a point, or null.
const TrackPathPoint* FindNextCornerPoint(const TrackPathPoint& point, const TrackPath& path);

enum class NextCornerPoint { OwnMarker = 0, OtherCorner = 1, OwnEnd = 2 };
NextCornerPoint ClassifyNextCornerPoint(const TrackPathPoint& point, const TrackPath& path);

float GetLengthBetween(const TrackPath& path, int from, int to);
/// From the corner's marker to its end point.
float GetCornerLength(const TrackPath& path, const TrackCorner& corner);

}  // namespace TrackPathUtility

}  // namespace undercut
