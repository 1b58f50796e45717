#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"
#include "client/app/modes/GameMode.h"

namespace undercut {

/// Owns the modes and makes every change between them.
class GameModeManager {
public:
    GameModeManager();
    /// The application's.
    static GameModeManager& Current();

    /// Enters the boot mode.
    void Initialise() { ChangeMode(GameModeId::Boot); }
    /// May be called from a mode's own Enter or Update. A change to the current mode leaves and enters it again.
    void ChangeMode(GameModeId id);
    void Update() { get_CurrentMode().Update(); }

    bool IsCurrent(GameModeId id) const { return currentId == id; }
    GameMode& get_CurrentMode() const { return Required(FindMode(currentId)); }
    GameMode* FindMode(GameModeId id) const;
    template <class Mode>
    Mode& GetMode() const {
        return dynamic_cast<Mode&>(Required(FindMode(Mode::kId)));
    }

private:
    std::vector<std::unique_ptr<GameMode>> modes;
    GameModeId currentId = GameModeId::None;
};

}  // namespace undercut
