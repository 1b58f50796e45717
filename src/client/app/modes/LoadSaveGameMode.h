#pragma once

#include "client/app/modes/GameMode.h"

namespace undercut {

enum class SaveSlot;

/// Shows the progress screen while a slot loads, and then switches to the game or, on a failure, to the menu.
class LoadSaveGameMode : public GameMode {
public:
    static constexpr GameModeId kId = GameModeId::LoadSave;

    /// Before changing to this mode.
    void SetSlot(SaveSlot slotToLoad) { slot = slotToLoad; }

    GameModeId GetId() const override { return kId; }
    void Enter(GameModeId previous) override;
    void Update() override;

private:
    SaveSlot slot{};
};

}  // namespace undercut
