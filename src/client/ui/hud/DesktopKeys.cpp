#include "client/ui/hud/DesktopKeys.h"

#include <algorithm>
#include <array>

#include "client/screens/management/tutorial/TutorialOverlay.h"
#include "client/screens/management/tutorial/TutorialPrompts.h"
#include "client/ui/UiUtility.h"
#include "client/ui/hud/GameMenuPanel.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/hud/TeamHudBar.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "engine/Ui.h"
#include "engine/platform/Input.h"
#include "engine/platform/SystemDialog.h"
#include "engine/scene/World.h"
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

/// The button that carries on a popup which has only the one.
Button* FindWayOn(GameObject& popup) {
    return FindFirst(popup, {"closeButton", "continueButton", "okButton", "confirmButton", "secondButton"});
}

/// A second answer, or a choice among toggles, is the player's to click.
bool AsksSomething(GameObject& popup) {
    const auto isOnShow = [](const Toggle* toggle) {
        return toggle->IsInteractable() && toggle->GetGameObject().GetProperty("visible").ToBool();
    };
    return FindFirst(popup, {"cancelButton", "firstButton", "actButton"}) ||
           std::ranges::any_of(popup.GetComponentsInChildren<Toggle>(false), isOnShow);
}

/// The tour's message that the keys answer before what lies beneath it. The tour stands below the popups, except
/// where it explains one.
TutorialStepPrompt* FindTourMessage(const AnimatedPanel* popup) {
    const TutorialOverlay* overlay = World::FindOfType<TutorialOverlay>();
    if (!overlay || (popup && !overlay->IsAbovePopups())) return nullptr;
    return overlay->FindShownPrompt();
}

}  // namespace

REGISTER_BEHAVIOUR(DesktopKeys);

void DesktopKeys::Update() {
    if (DevConsole::HoldsKeys()) return;
    // An alert stands above the popups and the screens, which keep no keys while it is on show. One that only tells
    // something is carried on by its one button; one that asks waits for a click.
    if (SystemDialog* dialog = SystemDialog::FindFront()) {
        const bool keyed = Input::WasKeyPressed(Key::Escape) || Input::WasKeyPressed(Key::Return);
        if (keyed && !dialog->AsksSomething()) dialog->Confirm();
        return;
    }
    if (Input::WasKeyPressed(Key::Escape)) OnEscape();
    if (Input::WasKeyPressed(Key::Return)) OnReturn();
}

void DesktopKeys::OnEscape() {
    // In a name being typed, Escape only ends the typing.
    if (InputField* typing = InputField::FindTyping()) return typing->Deactivate();
    AnimatedPanel* popup = PopupLayer::Current().FindTopOpen();
    // The tour's offer holds the screen until it is answered, and has no way out.
    if (const TutorialStepPrompt* message = FindTourMessage(popup); message && message->HoldsTheScreen()) return;
    // A popup that asks something keeps its question until answered: only its way out is taken, if it has one. One
    // that asks nothing is closed by its one button.
    if (popup) {
        if (Button* wayOut = popup->FindWayOut()) return wayOut->Press();
        if (dynamic_cast<const TwoButtonPopup*>(popup)) return;
        GameObject& root = popup->GetGameObject();
        if (PressFirst(root, {"cancelButton", "closeButton"}) || AsksSomething(root)) return;
        if (Button* wayOn = FindWayOn(root)) wayOn->Press();
        return;
    }
    Hud* hud = Hud::Find();
    if (!hud) return;
    if (GameMenuPanel::IsOpen()) return hud->bottomBar->HideMenu();
    if (ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen(); screen && screen->DismissOverlay()) return;
    PressFirst(hud->GetGameObject(), {"backButton", "menuButton"});
}

void DesktopKeys::OnReturn() {
    if (InputField* typing = InputField::FindTyping()) return typing->Deactivate();
    AnimatedPanel* popup = PopupLayer::Current().FindTopOpen();
    // The tour's message is read before the week goes on beneath it.
    if (TutorialStepPrompt* message = FindTourMessage(popup)) return message->Confirm();
    if (popup) {
        // Only a popup that tells something is carried on, or one whose choice has been made: one that offers a
        // second answer waits for a click.
        GameObject& root = popup->GetGameObject();
        if (FindFirst(root, {"cancelButton", "firstButton", "actButton"})) return;
        if (Button* wayOn = FindWayOn(root)) wayOn->Press();
        return;
    }
    Hud* hud = Hud::Find();
    if (!hud || GameMenuPanel::IsOpen() || PressFirst(hud->GetGameObject(), {"continueButton"})) return;
    // A screen shown without the top bar has a continue of its own; one with none marks the choice that leads on.
    if (ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen();
        screen && !PressFirst(screen->GetGameObject(), {"continueButton"}))
        screen->TakeMarkedChoice();
}

}  // namespace undercut
