#pragma once

#include <vector>

#include "client/ui/GameBehaviour.h"
#include "model/game/GameState.h"

namespace undercut {

/// Shows its object, or enables its control, only in some game states.
class GameStateVisibility : public GameBehaviour {
public:
    enum class Mode { Visible = 0, Interactable = 1 };

    void Wire(Fields& fields) override;
    void SetUpHook() override;
    void BaseHook() override;

protected:
    void OnEnable() override;

private:
    void Evaluate();

    Mode mode = Mode::Interactable;
    std::vector<GameStateId> stateIds;
};

}  // namespace undercut
