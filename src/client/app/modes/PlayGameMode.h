#pragma once

#include "client/app/modes/GameMode.h"

namespace undercut {

/// A game is being played: runs its state machine.
class PlayGameMode : public GameMode {
public:
    static constexpr GameModeId kId = GameModeId::Play;

    /// Saves once the state change and the screen switch that are under way are complete, and no popup is open.
    static void RequestAutosave();

    GameModeId GetId() const override { return kId; }
    void Exit(GameModeId next) override;
    void Update() override;

private:
    bool autosaveRequested = false;
};

}  // namespace undercut
