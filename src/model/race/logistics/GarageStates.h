#pragma once

#include "model/race/logistics/CarSessionState.h"

namespace undercut {

class DriverCar;

/// Parked in the garage. A rival's car decides here when to go out; the player's cars wait to be sent.
class CarSessionStateIdle : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    bool IsDueOut(const DriverCar& driverCar) const;

    float waitTime = 0;  // Seconds.
    float idleTime = 0;
};

/// Rolls from the pit lane into the garage bay.
class CarSessionStateMoving : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    void OnEnter() override;
    void Update() override;
};

/// Pulls out of the garage bay into the pit lane.
class CarSessionStatePit : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    void OnEnter() override;
};

}  // namespace undercut
