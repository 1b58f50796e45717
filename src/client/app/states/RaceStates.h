#pragma once

#include "client/app/states/WeekendStates.h"

namespace undercut {

/// A state that runs a session on the track view.
class RaceState : public WeekendSessionState {
public:
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    /// Picks the session up where it was saved, without entering again.
    void OnResume() override;
    void Update() override;
    void Step() override;

protected:
    /// Whether it is time for the next state.
    virtual bool IsOver() const;

private:
    static void PlayTrackSounds();
    static void UpdateRainSound();
};

/// Qualifying.
class RaceGameState : public RaceState {
public:
    GameStateId GetId() const override { return GameStateId::RaceGame; }
    GameStateId GetNextState() const override { return GameStateId::SessionResults; }
    void OnEnter(bool restart) override;
};

/// The start lights.
class SessionStartState : public RaceState {
public:
    GameStateId GetId() const override { return GameStateId::SessionStart; }
    GameStateId GetNextState() const override { return GameStateId::SessionRun; }
    void OnEnter(bool restart) override;
    void OnResume() override;
    void Update() override;
    void Serialise(Archive& archive) override;

    float startTimer = 0;  // Real seconds, while not paused.

protected:
    bool IsOver() const override;
};

/// The race.
class SessionRunState : public RaceState {
public:
    GameStateId GetId() const override { return GameStateId::SessionRun; }
    GameStateId GetNextState() const override { return GameStateId::SessionResults; }
    void OnEnter(bool restart) override;
};

}  // namespace undercut
