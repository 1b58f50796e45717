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
    void Enter(GameModeId previous) override;
    void Exit(GameModeId next) override;
    void Update() override;

private:
    bool autosaveRequested = false;
    bool heapTrimPending = false;   // Until the first settled frame after a scene switch.
    float secondsSinceRelease = 0;  // Since the caches were last let go.
};

}  // namespace undercut
