#pragma once

#include <string>

#include "model/game/GameState.h"

namespace undercut {

/// A state at the track, where the clock runs.
class TrackState : public GameState {
public:
    GameStateKind GetKind() const override { return GameStateKind::TimeRunning; }
};

/// The venue's title card, at whose end qualifying is set up.
class RaceWeekendState : public TrackState {
public:
    GameStateId GetId() const override { return GameStateId::RaceWeekend; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
};

/// A state from the first session's set-up to the weekend's end, all through which the circuit's ambience plays.
class WeekendSessionState : public TrackState {
public:
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    void OnResume() override;

protected:
    /// Puts a loaded game back on its track, paused.
    static void RestoreTrack();
    static void FocusPlayerCar();
    static void PlayAmbience();
};

/// Creates the race's cars and waits for continue. The weekend's flow does not pass through it.
class SessionSetupState : public WeekendSessionState {
public:
    GameStateId GetId() const override { return GameStateId::SessionSetup; }
    GameStateId GetNextState() const override { return GameStateId::SessionPrepare; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void Continue() override;
};

/// Creates a session's cars, and moves on when its screens have led to the race screen.
class PreSessionState : public WeekendSessionState {
public:
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    void Update() override;
};

/// Before qualifying.
class RaceSetupState : public PreSessionState {
public:
    GameStateId GetId() const override { return GameStateId::RaceSetup; }
    GameStateId GetNextState() const override { return GameStateId::RaceGame; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
};

/// Before the race, with the cars on the grid. A sponsor's target comes first, and the race's previews after it.
class SessionPrepareState : public PreSessionState {
public:
    GameStateId GetId() const override { return GameStateId::SessionPrepare; }
    GameStateId GetNextState() const override { return GameStateId::SessionStart; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    /// Posts the race's previews, once, and then shows the grid.
    void PostPreviews();
    void Serialise(Archive& archive) override;

private:
    bool previewsPosted = false;  // A game saved after them goes on from the grid.
};

/// Leaves a finished session on screen for a few seconds.
class SessionResultsState : public WeekendSessionState {
public:
    GameStateId GetId() const override { return GameStateId::SessionResults; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    void Update() override;

private:
    static void Finish();

    float resultsTimer = 0;  // Real seconds.
};

/// The screens that follow a session, and the post about it.
class PostSessionState : public WeekendSessionState {
public:
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    void Continue() override;
    void Serialise(Archive& archive) override;

protected:
    virtual void Finish() = 0;

private:
    void NoteScreen();

    std::string shownScreen;  // The last of the screens after the session to be up, which a loaded game shows.
};

/// After qualifying.
class NextSessionState : public PostSessionState {
public:
    GameStateId GetId() const override { return GameStateId::NextSession; }

protected:
    void Finish() override;
};

/// After the race.
class WeekendEndState : public PostSessionState {
public:
    GameStateId GetId() const override { return GameStateId::WeekendEnd; }

protected:
    void Finish() override;
};

}  // namespace undercut
