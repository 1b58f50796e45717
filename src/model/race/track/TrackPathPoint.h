#pragma once

#include "base/Vector.h"

namespace undercut {

enum class PathKind { Closed = 0, Open = 1 };

enum class PathPointKind {
    Plain = 0,
    TimingLine = 1,    // Point 0 is the start and finish line, the other two are sector lines.
    CornerMarker = 2,  // The turn-in point.
    CornerEnd = 3,     // The middle of the turn, where a car accelerates again.
};

enum class CornerSpeedClass { Low = 0, Medium = 1, High = 2 };

struct TrackStraight;

// Corners, straights and points refer to each other within one built path, which never changes afterwards.

/// The stretch of a path from just before a turn-in to the middle of the turn.
struct TrackCorner {
    int index = 0;
    CornerSpeedClass speedClass = CornerSpeedClass::Medium;
    bool turnsRight = false;
    float classFraction = 0;  // 0 for the tightest corner of its class, 1 for the widest.
    int entryIndex = 0;
    int endIndex = 0;
    int pointCount = 0;
    float size = 0;    // Metres: twice the radius.
    float angle = 0;   // Degrees.
    float length = 0;  // Metres.
    const TrackStraight* nextStraight = nullptr;
};

/// The stretch from one corner's end to the next corner's entry.
struct TrackStraight {
    int index = 0;
    int startIndex = 0;
    int endIndex = 0;
    int pointCount = 0;
    float length = 0;
    float relativeLength = 1;  // Against the longest straight of the path.
    const TrackCorner* nextCorner = nullptr;
};

/// One of the points, about 30 m apart, by which cars are timed and told of corners.
struct TrackPathPoint {
    static constexpr float kLongStraight = 100;  // Metres still to run on the straight.

    /// The size of the corner the point lies in, 0 outside corners.
    float GetCornerValue() const { return corner ? corner->size : 0; }
    bool HasLongStraightAhead() const { return straightRemaining > kLongStraight; }
    /// Somewhere past the start of a straight that still runs on for a while.
    bool IsWithinLongStraight() const { return straight && straight->startIndex != index && HasLongStraightAhead(); }

    int index = 0;
    PathPointKind kind = PathPointKind::Plain;
    const TrackCorner* corner = nullptr;
    const TrackStraight* straight = nullptr;

    Vector3 position;
    Vector3 lineTangent, lineRight;  // Of the racing line.
    Vector3 tangent, right;          // Of the centre line.

    float segmentLength = 0;  // Along the racing line to the next point.
    float lineDistance = 0;
    float nextLineDistance = 0;
    float distanceToCorner = 0;
    float straightRemaining = 0;
    float turnAngle = 0;  // Degrees that the racing line turns before the next point.

    // The samples of each line that lie between this point and the next.
    int lineAStart = 0, lineAEnd = 0;
    int lineBStart = 0, lineBEnd = 0;

    bool speedTrap = false;
    bool randomMark = false;
    bool heavyBrakingPoint = false;
};

}  // namespace undercut
