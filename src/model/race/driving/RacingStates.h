#pragma once

#include "model/race/driving/CarDrivingState.h"

namespace undercut {

/// Normal racing. It decides when the car attacks and when it has an incident.
class CarDrivingStateRacing : public DriverDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Racing;

    using DriverDrivingState::DriverDrivingState;

    void OnEnter() override;
    void Update() override { CheckTransitions(); }
    void OnChallenged(DriverCar& attacker) override;
    void OnPathPointReached(const TrackPathPoint& point) override;
    void OnStraightEntered(const TrackStraight& straight) override;
    void OnCornerEntered(const TrackCorner& corner) override;
    void OnSessionStateChanged(SessionState state) override;
    float GetFollowDistance() const override { return followDistance; }
    void Serialise(Archive& archive) override;

protected:
    void StartRacing(std::initializer_list<RaceStatePartId> furtherParts);
    void CheckTransitions();

private:
    /// The subclasses make no decisions of their own.
    bool IsPlainRacing() const;
    void CheckRunWide(const TrackPathPoint& point);
    void CheckIncident();
    void TryAttack();

    int cornerCount = 0;  // Since the last periodic attack decision.
    int cornersPerDecision = 0;
    float followDistance = 0;
};

/// Tries to pass the car ahead, braking later than usual.
class CarDrivingStateAttack : public CarDrivingStateRacing {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Attack;

    using CarDrivingStateRacing::CarDrivingStateRacing;

    /// Also announces a fight for position that involves one of the player's cars.
    void SetTarget(DriverCar& newTarget);
    DriverCar* GetTarget() const;

    void OnEnter() override;
    void Update() override;
    void OnCornerEntered(const TrackCorner& corner) override;
    bool IsSideBySide() const override { return true; }
    void Serialise(Archive& archive) override;

private:
    Ref<DriverCar> target;
    float attackTime = 0;
};

/// Covers an attacker's line until the next straight.
class CarDrivingStateDefend : public CarDrivingStateRacing {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Defend;

    using CarDrivingStateRacing::CarDrivingStateRacing;

    void OnEnter() override;
    void OnStraightEntered(const TrackStraight& straight) override;
    void Serialise(Archive& archive) override;

    Ref<DriverCar> attacker;
};

/// Limps on with spent tyres or an empty tank, and lets others by.
class CarDrivingStateSlowCar : public CarDrivingStateRacing {
public:
    static constexpr DrivingStateId kId = DrivingStateId::SlowCar;

    using CarDrivingStateRacing::CarDrivingStateRacing;

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
};

}  // namespace undercut
