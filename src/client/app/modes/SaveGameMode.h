#pragma once

#include "client/app/modes/GameMode.h"
#include "client/ui/navigation/ScreenBase.h"
#include "model/game/GameState.h"

namespace undercut {

/// Shows the progress screen while the game is saved, and then the next state's screen or the one from before.
class SaveGameMode : public GameMode {
public:
    static constexpr GameModeId kId = GameModeId::Save;

    /// Enters the next state, if there is one, and then this mode.
    void Begin(GameStateId stateAfterSave, bool clearHistoryAfterSave);

    GameModeId GetId() const override { return kId; }
    void Enter(GameModeId previous) override;
    void Update() override;

private:
    ScreenRequest returnRequest;
    GameStateId nextState = GameStateId::None;
    bool clearHistory = true;
};

}  // namespace undercut
