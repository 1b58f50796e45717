#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "model/race/track/SampledLine.h"
#include "model/race/track/TrackPathCurve.h"

namespace undercut {

/// A drivable path: its control curves, and the points, corners, straights and sampled lines built from them.
class TrackPath {
public:
    enum class Curve { Centre = 0, Racing = 1 };

    static constexpr float LoopHalfWidth = 7.0f;  // Metres.
    static constexpr float OpenHalfWidth = 3.5f;

    TrackPath() = default;
    /// Makes the curves from a centre line and builds the path. Only loops are searched for corners.
    TrackPath(PathKind kind, std::vector<Vector3> centreLine);

    /// A smooth open path that leaves one place and arrives at another in the given directions.
    static TrackPath Connect(Vector3 from, Vector3 fromDirection, Vector3 to, Vector3 toDirection);

    // Not copyable, since its points refer to its own corners and straights.
    TrackPath(TrackPath&&) = default;
    TrackPath& operator=(TrackPath&&) = default;

    bool IsOpen() const { return kind == PathKind::Open; }
    int GetPointCount() const { return static_cast<int>(points.size()); }
    /// The length of the current curve, which in the game is always the centre line.
    float GetLength() const { return GetCurrentCurve().length; }

    /// Throws for an index outside the path.
    const TrackPathPoint& GetPoint(int index) const { return points.at(static_cast<size_t>(index)); }
    const TrackPathPoint* GetFirstPoint() const;
    const TrackPathPoint* GetLastPoint() const;
    /// The first point after `from` of the given kind, or null.
    const TrackPathPoint* FindNextPointOfKind(const TrackPathPoint* from, PathPointKind wanted) const;
    const TrackPathPoint* FindNextPointOfKinds(const TrackPathPoint* from,
                                               std::initializer_list<PathPointKind> wanted) const;

    /// Wraps an index on a loop and clamps it on an open path.
    int StepIndex(int index) const;

    TrackPathCurve& GetCurrentCurve() { return currentCurve == Curve::Centre ? centreCurve : racingCurve; }
    const TrackPathCurve& GetCurrentCurve() const { return currentCurve == Curve::Centre ? centreCurve : racingCurve; }
    /// Rebuilds the current curve. The racing curve is derived from the centre curve until it has been built once.
    void RebuildCurve();
    /// Turns both curves round and rebuilds them.
    void ReverseCurves();
    /// Lays the points and lines along the curves; `analyse` also finds the corners and straights. Without a racing
    /// curve it leaves the path as it was; a racing curve without a centre curve throws once line A is made.
    void Build(bool analyse);

    PathKind kind = PathKind::Closed;
    float halfWidth = LoopHalfWidth;
    std::vector<TrackPathPoint> points;
    std::vector<TrackCorner> corners;
    std::vector<TrackStraight> straights;
    SampledLine lineA;  // The racing line.
    SampledLine lineB;  // The centre line.

    // Limits, in degrees, to how far a car spins that crashes along this path.
    std::optional<float> minAngle;
    std::optional<float> maxAngle;

    TrackPathCurve centreCurve;
    TrackPathCurve racingCurve;
    Curve currentCurve = Curve::Centre;
    int changeCount = 0;  // Grows with every rebuild of a curve.

private:
    void DeriveRacingCurve();
};

}  // namespace undercut
