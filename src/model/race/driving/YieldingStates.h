#pragma once

#include "model/race/driving/CarDrivingState.h"

namespace undercut {

/// Lets a car go by that is a lap ahead.
class CarDrivingStateBlueFlag : public DriverDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::BlueFlag;

    using DriverDrivingState::DriverDrivingState;

    static bool ShouldEnter(const DriverCar& car);

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    float lastMessageTime = 0;  // The car's running time at its last blue flag.
    float clearTime = 0;        // Seconds since there was a car to let by.
};

/// Lets the team-mate go by, on the team's order.
class CarDrivingStateLetTeammatePass : public DriverDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::LetTeammatePass;

    using DriverDrivingState::DriverDrivingState;

    static bool ShouldEnter(const DriverCar& car);

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    float timeLeft = 0;
};

}  // namespace undercut
