#pragma once

#include <initializer_list>

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"
#include "model/race/session/SessionTypes.h"

namespace undercut {

class Archive;
class DriverCar;
class RaceCar;
struct TrackCorner;
struct TrackPathPoint;
struct TrackStraight;

/// One way of driving. On entry it chooses the car's speed limiters and steering parts.
/// A hook that switches state runs on to its end, so of several switches in one hook the last wins.
class CarDrivingState {
public:
    explicit CarDrivingState(RaceCar& owner);
    virtual ~CarDrivingState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() {}
    virtual void Update() {}

    virtual void OnChallenged(DriverCar&) {}
    virtual void OnPathPointReached(const TrackPathPoint& point);
    virtual void OnStraightEntered(const TrackStraight&) {}
    virtual void OnCornerEntered(const TrackCorner&) {}
    virtual void OnSessionStateChanged(SessionState) {}

    /// Two cars that both say so race wheel to wheel rather than take opposite halves of the road.
    virtual bool IsSideBySide() const { return false; }
    /// Metres to keep to the car ahead.
    virtual float GetFollowDistance() const;

    virtual void Serialise(Archive&) {}

protected:
    void UseLimiters(std::initializer_list<SpeedLimiterId> ids) const;
    /// Corners, traffic, paths and neutralisation.
    void UseRacingLimiters() const;
    /// The racing line, traffic avoidance and path switches, and any further parts given.
    void UseRacingParts(std::initializer_list<RaceStatePartId> further = {}) const;
    void UseParts(std::initializer_list<RaceStatePartId> ids) const;

    void SwitchTo(DrivingStateId id) const;
    void SetHoldsPosition(bool flag) const;

    Ref<RaceCar> car;
};

/// A driving state that only drivers' cars use.
class DriverDrivingState : public CarDrivingState {
public:
    explicit DriverDrivingState(DriverCar& owner);

    /// A safety car or a stoppage neutralises the car.
    void OnSessionStateChanged(SessionState state) override;

protected:
    Ref<DriverCar> driverCar;
};

}  // namespace undercut
