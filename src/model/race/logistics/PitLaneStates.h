#pragma once

#include "model/race/logistics/CarSessionState.h"

namespace undercut {

/// Drives down the pit lane, to its box, to its garage or straight through.
class CarSessionStatePitLane : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    void OnEnter() override;
};

/// Turns into the team's pit box, and waits short of it while the team-mate is there.
class CarSessionStateToBox : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    void OnEnter() override;
    void Update() override;
    void Serialise(Archive& archive) override;

private:
    bool IsBoxTaken() const;
    void StopAtWaitingPoint();

    bool waitForTeammate = false;
};

/// Stands in the pit box and is serviced.
class CarSessionStateInBox : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override;
};

/// Pulls out of the pit box into the lane.
class CarSessionStateFromBox : public CarSessionState {
public:
    using CarSessionState::CarSessionState;

    void OnEnter() override;
};

}  // namespace undercut
