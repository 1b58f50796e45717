/*
 * Ties buttons and toggles to screens through UiManager. Presses ask it for a screen, and its
 * ScreenChanged event, or enabling, brings the controls back in step with the screen that is
 * current. Toggles are set without notifying, so that showing the state does not count as a press.
 */
#include "client/ui/components/NavigationLinks.h"

#include "base/Lists.h"
#include "client/services/Settings.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(ScreenLinkButton);
REGISTER_BEHAVIOUR(HomeButton);
REGISTER_BEHAVIOUR(NavigationToggle);
REGISTER_BEHAVIOUR(ScreenTabToggles);
REGISTER_BEHAVIOUR(WebLinkButton);

void ScreenLinkButton::Wire(Fields& fields) {
    WIRE(fields, screenName, button);
    button->OnClick(*this, [this] {
        if (!screenName.empty()) UiManager::get_Instance().ShowScreen(screenName);
    });
}

void HomeButton::Wire(Fields& fields) {
    WIRE(fields, button);
    button->OnClick(*this, [] { UiManager::get_Instance().ShowScreen(Screens::kHome); });
    UiManager::ScreenChanged.Connect(*this, [this] { SetActive(IsVisible()); });
}

bool HomeButton::IsVisible() {
    return GameStateManager::CurrentId() == GameStateId::Management &&
           !UiManager::get_Instance().IsCurrent(Screens::kHome);
}

void NavigationToggle::Wire(Fields& fields) {
    WIRE(fields, screenName, allowedStates, toggle);
    toggle->valueChanged.Connect(*this, &NavigationToggle::OnToggleChanged);
    UiManager::ScreenChanged.Connect(*this, &NavigationToggle::RefreshState);
}

bool NavigationToggle::IsAllowed() const {
    // An empty list allows every state, but still not the lack of a game.
    return Game::HasGame() && (allowedStates.empty() || Contains(allowedStates, GameStateManager::CurrentId()));
}

void NavigationToggle::RefreshState() {
    // A notifying setter would run OnToggleChanged and ask for the screen that is already current.
    toggle->SetIsOnWithoutNotify(UiManager::get_Instance().IsCurrent(screenName));
}

void NavigationToggle::OnToggleChanged(bool isOn) {
    if (isOn && IsAllowed() && !screenName.empty()) UiManager::get_Instance().ShowScreen(screenName);
}

void ScreenTabToggles::Wire(Fields& fields) {
    WIRE(fields, toggles, screenNames);
    for (int i = 0; i < Count(toggles); ++i) {
        // Toggles and names are paired by index, so each toggle needs a name at its own position.
        // The lambda keeps a copy of the name.
        At(toggles, i)->OnChanged(*this, [name = At(screenNames, i)](bool isOn) {
            if (isOn) OpenScreen(name);
        });
    }
}

void ScreenTabToggles::OnEnable() {
    for (int i = 0; i < Count(toggles); ++i) {
        At(toggles, i)->SetIsOnWithoutNotify(UiManager::get_Instance().IsCurrent(At(screenNames, i)));
    }
}

void ScreenTabToggles::OpenScreen(const std::string& name) {
    UiManager& ui = UiManager::get_Instance();
    ScreenBase& current = Required(ui.get_CurrentScreen());
    const bool addToHistory = current.get_AddToHistory();
    // Turned off only while the screen is being replaced, so that the one being left is not added
    // to the history. Its former value is put back afterwards, since `current` may be shown again
    // by another route.
    current.SetAddToHistory(false);
    ui.ShowScreenWithData(name, current.get_Data());
    current.SetAddToHistory(addToHistory);
}

void WebLinkButton::Wire(Fields& fields) {
    WIRE(fields, link, button);
    button->OnClick(*this, [this] {
        if (const std::string address = Settings::GetWebAddress(link); !address.empty()) Application::OpenUrl(address);
    });
}

void WebLinkButton::Start() {
    // Decided once, at the start; the click looks the address up afresh.
    SetActive(!Settings::GetWebAddress(link).empty());
}

}  // namespace undercut
