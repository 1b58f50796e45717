#pragma once

#include "model/race/logistics/CarSessionState.h"

namespace undercut {

/// Stands on its grid slot until the start.
class CarSessionStateGrid : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    /// Draws how good a start the driver makes.
    void ArmStart();

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    bool armed = false;
    float startDelay = 0;  // Seconds until the car moves off.
};

/// Out on the track.
class CarSessionStateOnTrack : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    void OnEnter() override;
};

}  // namespace undercut
