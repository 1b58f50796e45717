#pragma once

#include <array>

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"
#include "model/race/paths/NearbyCars.h"
#include "model/race/paths/PathFollower.h"

namespace undercut {

class Archive;
class RaceCar;
class TrackPath;
struct TrackCorner;
struct TrackPathPoint;
struct TrackStraight;

/// Follows a car along the paths of the track, reports the points it passes and knows the cars around it.
class CarPathTracker {
public:
    explicit CarPathTracker(RaceCar& owner);

    // Stepping.
    /// Before the car moves: measures its neighbours and handles a point that it has passed.
    void Advance();
    /// After the car has moved.
    void UpdateProjection();

    // Changing path.
    void SelectPath(PathId id);
    void EnterPitLane();
    /// Leaves the track on the chosen exit path, if race control still allows an incident.
    void Retire();
    /// PathFollower::kUnset draws one of the layout's exit paths.
    void SetRetirementPath(int index);

    // The path.
    PathId GetCurrentPathId() const { return pathId; }
    bool IsOnRacingLine() const { return pathId == PathId::RacingLine; }
    /// In the pit lane, its entry or exit, or on the way to or from the box.
    bool IsOnPitPath() const;
    bool IsMergingOntoRacingLine() const;
    const PathFollower& GetFollower(PathId id) const { return followers[static_cast<std::size_t>(id)]; }
    const PathFollower& GetCurrentFollower() const { return GetFollower(pathId); }
    const TrackPath& GetPath(PathId id) const { return GetFollower(id).GetPath(); }
    const TrackPath& GetCurrentPath() const { return GetPath(pathId); }

    // The place on it.
    const TrackPathPoint& GetLastPoint() const;
    const TrackPathPoint& GetNextPoint() const;
    /// The next turn-in point; null when no corner lies ahead.
    const TrackPathPoint* GetNextCornerPoint() const;
    const TrackCorner* GetCurrentCorner() const;
    const TrackStraight* GetCurrentStraight() const;
    bool IsInCorner() const { return GetCurrentCorner() != nullptr; }
    bool IsOnStraight() const { return GetCurrentStraight() != nullptr; }
    /// Of the last point passed; see `TrackPathPoint`.
    float GetCornerValue() const;
    bool HasLongStraightAhead() const;
    bool IsWithinLongStraight() const;
    /// Metres driven since the last point.
    float GetSegmentDistance() const { return segmentDistance; }
    /// In half widths from the racing line, positive to the right.
    float GetLateralOffset() const { return GetCurrentFollower().lateralOffset; }
    float GetWidthFraction(float metres) const;

    // Progress.
    float GetDistanceAlong(PathId id) const;
    float GetLapFraction(PathId id) const;
    /// 0 to 1 over the race distance.
    float GetRaceProgress() const;
    float GetRaceProgressByPoints() const;

    void Serialise(Archive& archive);

    NearbyCars traffic;

private:
    static constexpr int kUnset = PathFollower::kUnset;
    static constexpr int kPathCount = 9;

    PathFollower& Follower(PathId id) { return followers[static_cast<std::size_t>(id)]; }
    float GetProgressWith(float lapFraction) const;

    void UpdatePointProgress();
    void OnPointReached(const TrackPathPoint& point);
    void OnPathEnd();
    void FindNextCornerMarker();

    void FollowRacingLineFromPits();
    void RecordTimingPointsUpTo(int endIndex);
    void RecordTimingPoint(const TrackPathPoint& point);

    Ref<RaceCar> car;
    std::array<PathFollower, kPathCount> followers;
    PathId pathId = PathId::RacingLine;
    int nextCornerIndex = kUnset;
    int nextUntimedPoint = kUnset;  // Of the racing line, while the car passes it in the pit lane.
    float segmentDistance = 0;
};

}  // namespace undercut
