#pragma once

#include "model/race/driving/CarDrivingState.h"

namespace undercut {

/// An out-lap or an in-lap.
class CarDrivingStateUntimedLap : public DriverDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::UntimedLap;

    using DriverDrivingState::DriverDrivingState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
};

/// From the grid until a third of the lap's corners are behind the car.
class CarDrivingStateGridStart : public DriverDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::GridStart;

    using DriverDrivingState::DriverDrivingState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
    void OnCornerEntered(const TrackCorner& corner) override;
    bool IsSideBySide() const override { return true; }
};

/// No limiters and no steering: the state of a car that has been built but not yet set going.
class CarDrivingStatePassive : public CarDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Passive;

    using CarDrivingState::CarDrivingState;

    void OnEnter() override;
};

}  // namespace undercut
