/*
 * Finds the HUD through the UiManager, sets up and releases the behaviours beneath it, and passes
 * visibility and messages on to its bars.
 */
#include "client/ui/hud/Hud.h"

#include "client/ui/GameBehaviour.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/TeamHudBar.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(Hud);

Hud* Hud::Find() {
    return UiManager::HasInstance() ? UiManager::get_Instance().get_Hud() : nullptr;
}

void Hud::Wire(Fields& fields) {
    WIRE(fields, topBar, bottomBar);
}

void Hud::Awake() {
    GameBehaviour::SetUpAll(GetGameObject());
}

void Hud::Unload() {
    GameBehaviour::ReleaseAll(GetGameObject());
}

// Leaves the top bar's mode untouched, so a later SetMode there overrides what is set here.
void Hud::SetVisible(bool visible) {
    topBar->SetActive(visible);
    bottomBar->SetActive(visible);
}

void Hud::ShowMessage(std::string_view text) {
    topBar->ShowMessage(text);
}

void Hud::HideMessage() {
    topBar->HideMessage();
}

}  // namespace undercut
