#include "client/ui/hud/DesktopKeys.h"

#include <array>

#include "client/ui/UiUtility.h"
#include "client/ui/hud/GameMenuPanel.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/hud/TeamHudBar.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "engine/Ui.h"
#include "engine/platform/Input.h"
#include "tools/console/DevConsole.h"

namespace undercut {

namespace {

/// The first of those buttons that is on show and can be pressed.
Button* FindFirst(GameObject& root, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        GameObject* object = GameUtility::FindActiveByName(root, name);
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        // A bar that is hidden over the track keeps its buttons active, so what is drawn is asked as well.
        if (button && button->IsInteractable() && object->GetProperty("visible").ToBool()) return button;
    }
    return nullptr;
}

bool PressFirst(GameObject& root, std::initializer_list<std::string_view> names) {
    Button* button = FindFirst(root, names);
    if (button) button->Press();
    return button;
}

}  // namespace

REGISTER_BEHAVIOUR(DesktopKeys);

void DesktopKeys::Update() {
    if (DevConsole::HoldsKeys()) return;
    if (Input::WasKeyPressed(Key::Escape)) OnEscape();
    if (Input::WasKeyPressed(Key::Return)) OnReturn();
}

void DesktopKeys::OnEscape() {
    // In a name being typed, Escape only ends the typing.
    if (InputField* typing = InputField::FindTyping()) return typing->Deactivate();
    // A popup that asks something keeps its question until answered: only its way out is taken, if it has one.
    if (AnimatedPanel* popup = PopupLayer::Current().FindTopOpen()) {
        if (const auto* question = dynamic_cast<const TwoButtonPopup*>(popup)) {
            if (Button* wayOut = question->FindWayOut()) wayOut->Press();
            return;
        }
        return static_cast<void>(PressFirst(popup->GetGameObject(), {"cancelButton", "closeButton"}));
    }
    Hud* hud = Hud::Find();
    if (!hud) return;
    if (GameMenuPanel::IsOpen()) return hud->bottomBar->HideMenu();
    PressFirst(hud->GetGameObject(), {"backButton", "menuButton"});
}

void DesktopKeys::OnReturn() {
    if (InputField* typing = InputField::FindTyping()) return typing->Deactivate();
    if (AnimatedPanel* popup = PopupLayer::Current().FindTopOpen()) {
        // Only a popup that tells something is carried on: one that offers a second answer waits for a click.
        GameObject& root = popup->GetGameObject();
        if (FindFirst(root, {"cancelButton", "firstButton", "actButton"})) return;
        return static_cast<void>(
            PressFirst(root, {"closeButton", "continueButton", "okButton", "confirmButton", "secondButton"}));
    }
    Hud* hud = Hud::Find();
    if (!hud || GameMenuPanel::IsOpen()) return;
    PressFirst(hud->GetGameObject(), {"continueButton"});
}

}  // namespace undercut
