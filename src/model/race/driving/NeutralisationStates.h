#pragma once

#include "model/race/driving/CarDrivingState.h"

namespace undercut {

class SafetyCar;

/// Under a safety car or a stoppage: catches up with the queue, keeps its place in it and takes the restart.
class CarDrivingStateNeutralised : public DriverDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Neutralised;

    using DriverDrivingState::DriverDrivingState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
    void OnPathPointReached(const TrackPathPoint& point) override;
    void OnSessionStateChanged(SessionState state) override;
    float GetFollowDistance() const override { return queued ? 2.0f : 1.0f; }
    void Serialise(Archive& archive) override;

    bool IsQueued() const { return queued; }

private:
    bool IsLeader() const;
    float FollowCarAhead();
    void MeetSafetyCar(SafetyCar& safetyCar);
    void Weave();

    float weaveTime = 0;
    bool queued = false;
};

/// The safety car's deployment: out of the pits, a lap or more at the head of the field, and back in.
class CarDrivingStateSafetyCarOut : public CarDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::SafetyCarOut;

    enum class Phase { Returning = 0, LeavingGarage = 1, LeavingPits = 2, Leading = 3, Done = 4 };

    using CarDrivingState::CarDrivingState;

    /// The first car in the running order that is on the track and staying out; else the last, or null without cars.
    static DriverCar* FindLeader();

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
    void OnPathPointReached(const TrackPathPoint& point) override;
    float GetFollowDistance() const override { return phase == Phase::Leading ? 2.0f : 1.0f; }
    void Serialise(Archive& archive) override;

    void OnSessionStateEntered(CarSessionStateId state);
    void OnTimingLineCrossed();
    void RequestMakeRoom();

    Phase GetPhase() const { return phase; }
    bool IsPullingIn() const;
    bool IsPullInRequested() const { return pullInRequested; }
    int GetLapsDone() const { return lapsDone; }
    /// 0 until the first deployment.
    int GetLapsBeforePullIn() const { return lapsBeforePullIn; }

private:
    void PullInWhenDue();
    void WaitForLeader();

    Phase phase = Phase::LeavingGarage;
    int lapsDone = 0;
    int lapsBeforePullIn = 0;
    bool pullInRequested = false;
    bool halfLapPassed = false;  // Since it last crossed the line.
    float makeRoomTime = 0;      // Seconds for which it still keeps to the side.
};

/// The safety car waiting in its garage.
class CarDrivingStateSafetyCarParked : public CarDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::SafetyCarParked;

    using CarDrivingState::CarDrivingState;

    void OnEnter() override;
};

}  // namespace undercut
