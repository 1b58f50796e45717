#pragma once

#include "model/game/GameState.h"

namespace undercut {

class Team;

/// Where a new game starts, and where a loaded one waits for its screens.
class IdleState : public GameState {
public:
    GameStateId GetId() const override { return GameStateId::Idle; }
};

/// The screens that set a career up.
class GameStartState : public GameState {
public:
    GameStateId GetId() const override { return GameStateId::GameStart; }
    GameStateKind GetKind() const override { return GameStateKind::Menu; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
};

/// The screens that set a single event up. It also holds the choices of a career's set-up.
class SeasonStartState : public GameState {
public:
    GameStateId GetId() const override { return GameStateId::SeasonStart; }
    GameStateKind GetKind() const override { return GameStateKind::Menu; }
    StateScreen GetScreen(bool resume) override;
    void OnEnter(bool restart) override;
    void OnExit(GameState& next) override;
    void Serialise(Archive& archive) override;

    int championshipId = 0;
    Ref<Team> team;
    bool raceOnly = true;  // Qualifying is simulated.
};

}  // namespace undercut
