/*
 * Checks the current game state against a wired list and applies the answer to the object or its
 * control. Visible mode follows screen and state events from SetUpHook until BaseHook;
 * Interactable mode evaluates only on enabling.
 */
#include "client/ui/components/GameStateVisibility.h"

#include "base/Lists.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(GameStateVisibility);

void GameStateVisibility::Wire(Fields& fields) {
    WIRE(fields, mode, stateIds);
}

void GameStateVisibility::SetUpHook() {
    // A hidden object gets no OnEnable that could show it again, so this mode needs the events.
    if (mode != Mode::Visible) return;
    UiManager::ScreenChanged.Connect(*this, &GameStateVisibility::Evaluate);
    GameStateManager::StateChanged.Connect(*this, &GameStateVisibility::Evaluate);
}

void GameStateVisibility::BaseHook() {
    UiManager::ScreenChanged.Disconnect(*this);
    GameStateManager::StateChanged.Disconnect(*this);
}

void GameStateVisibility::OnEnable() {
    if (mode == Mode::Interactable) Evaluate();
}

void GameStateVisibility::Evaluate() {
    if (!Game::HasGame()) return;
    const bool isInState = Contains(stateIds, GameStateManager::CurrentId());
    if (mode == Mode::Visible) return SetActive(isInState);
    if (auto* control = GetComponent<Selectable>()) control->SetInteractable(isInState);
}

}  // namespace undercut
