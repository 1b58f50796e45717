#pragma once

#include <optional>

#include "base/Ref.h"
#include "base/Vector.h"
#include "model/race/cars/CarStates.h"
#include "model/race/track/SampledLine.h"

namespace undercut {

class Archive;
class RaceCar;
class TrackPath;

/// Where a car is on one of its paths: between which two points, how far along and how far to the side.
class PathFollower {
public:
    static constexpr int kUnset = -1;

    PathFollower() = default;
    PathFollower(RaceCar& owner, PathId id);

    PathId GetPathId() const { return pathId; }
    /// Found in the track scene on first use, so that a saved game needs only indices.
    const TrackPath& GetPath() const { return *(path ? path : path = &FindPath()); }
    /// Chooses the exit path that the retirement follower stands for; kUnset draws one.
    void SetExitPath(int index);
    int GetExitPathIndex() const { return exitPathIndex; }

    /// Finds the two points that the position lies between, searching the whole path.
    void Relocate(const Vector3& position);
    /// The same within the points from `first` to `last`, which may wrap.
    void RelocateWithin(const Vector3& position, int first, int last);
    /// Wraps on a closed path and stays on the last point of an open one.
    int NextIndex(int index) const;
    void StepToNextPoint();
    static bool HasPassed(const TrackPathPoint& point, const Vector3& position);

    void UpdateProjection(const Vector3& position);
    /// In half widths from the racing line, positive to the right.
    float GetLateralOffset(const Vector3& position) const;
    /// The place on the centre line that lies abreast of `projection`.
    PathProjection GetSecondProjection() const;
    /// The lateral offset of the middle of the road.
    float GetCentreOffset() const;

    void Serialise(Archive& archive);

    // Set only through the operations above, which keep the centre offset in step with them.
    int lastPointIndex = kUnset;
    int nextPointIndex = kUnset;
    PathProjection projection;  // Onto the racing line.
    float lateralOffset = 0;    // Of the car.

private:
    const TrackPath& FindPath() const;
    /// Forgets what was worked out from the car's place, once the place or the path changes.
    void ForgetPlace();

    Ref<RaceCar> car;
    PathId pathId = PathId::RacingLine;
    int exitPathIndex = kUnset;
    mutable const TrackPath* path = nullptr;  // The track outlives the session's cars.
    // Worked out again only when the car has moved or passed a point; never saved.
    std::optional<Vector3> projectedFrom;       // Where the car was at the last UpdateProjection.
    mutable std::optional<float> centreOffset;  // Every car nearby asks for it.
};

}  // namespace undercut
