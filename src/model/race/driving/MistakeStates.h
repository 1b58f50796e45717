#pragma once

#include "base/Vector.h"
#include "model/race/driving/CarDrivingState.h"

namespace undercut {

/// A mistake that lets others by and plays out to its end, even when the race is neutralised meanwhile.
class MistakeDrivingState : public DriverDrivingState {
public:
    using DriverDrivingState::DriverDrivingState;

    void OnExit() override;
    void OnSessionStateChanged(SessionState) override {}

protected:
    /// Goes to `next`, or joins the neutralised cars.
    void Recover(DrivingStateId next);
};

/// Locks up under heavy braking and goes straight on for a moment.
class CarDrivingStateRunWide : public MistakeDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::RunWide;

    using MistakeDrivingState::MistakeDrivingState;

    void OnEnter() override;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    float runTime = 0;
    Vector3 heading;  // At entry.
};

/// Spins to a stop, stands for a moment and rejoins when the road is clear.
class CarDrivingStateSpin : public MistakeDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Spin;

    using MistakeDrivingState::MistakeDrivingState;

    void OnEnter() override;
    void Update() override;
    void Serialise(Archive& archive) override;

    /// 0 as the spin begins, 1 once the car is at rest.
    float GetSpinProgress() const;

private:
    bool CanRejoin() const;

    bool stopped = false;  // Has stood for long enough.
    float standTime = 0;   // Seconds left to stand.
    float entrySpeed = 0;
};

/// Comes off worse in a fight and loses pace for some seconds.
class CarDrivingStateBattle : public MistakeDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Battle;

    using MistakeDrivingState::MistakeDrivingState;

    void OnEnter() override;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    float timeLeft = 0;
};

}  // namespace undercut
