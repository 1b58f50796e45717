#include "client/ui/hud/DesktopKeys.h"

#include <array>

#include "client/ui/UiUtility.h"
#include "client/ui/hud/GameMenuPanel.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/hud/TeamHudBar.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "engine/platform/Input.h"
#include "tools/console/DevConsole.h"

namespace undercut {

namespace {

/// Presses the first of those buttons that is on show and can be pressed.
bool PressFirst(GameObject& root, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        GameObject* object = GameUtility::FindActiveByName(root, name);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        // A bar that is hidden over the track keeps its buttons active, so what is drawn is asked as well.
        if (!button || !button->IsInteractable() || !object->GetProperty("visible").ToBool()) continue;
        button->Press();
        return true;
    }
    return false;
}

}  // namespace

REGISTER_BEHAVIOUR(DesktopKeys);

void DesktopKeys::Update() {
    if (Input::WasKeyPressed(Key::Escape) && !DevConsole::HoldsKeys()) OnEscape();
}

void DesktopKeys::OnEscape() {
    // In a name being typed, Escape only ends the typing.
    if (InputField* typing = InputField::FindTyping()) return typing->Deactivate();
    // A popup that asks something keeps its question until answered: only its way out is taken, if it has one.
    if (AnimatedPanel* popup = PopupLayer::Current().FindTopOpen())
        return static_cast<void>(PressFirst(popup->GetGameObject(), {"cancelButton", "closeButton"}));
    Hud* hud = Hud::Find();
    if (!hud) return;
    if (GameMenuPanel::IsOpen()) return hud->bottomBar->HideMenu();
    PressFirst(hud->GetGameObject(), {"backButton", "menuButton"});
}

}  // namespace undercut
