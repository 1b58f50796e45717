#include "client/ui/hud/TeamHudBar.h"

#include "client/ui/hud/BottomBarTabs.h"
#include "engine/Ui.h"
#include "model/game/GameStateManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamHudBar);

void TeamHudBar::Wire(Fields& fields) {
    WIRE(fields, menuButton, menuPanel, teamObject, tabs);
}

void TeamHudBar::Awake() {
    menuButton->clicked.Connect(*this, &TeamHudBar::ShowMenu);
}

void TeamHudBar::EnterMode() {
    // The options and a screen with unconfirmed edits are left by their own buttons.
    const bool hasMenu = mode != BottomBarMode::Bare && mode != BottomBarMode::Editing && mode != BottomBarMode::Hidden;
    menuButton->SetActive(hasMenu);
    if (!hasMenu) HideMenu();
    teamObject->SetActive(mode == BottomBarMode::Hub);
    tabs->GetGameObject().SetDrawn(mode != BottomBarMode::Ceremony && mode != BottomBarMode::Race);
}

void TeamHudBar::ShowMenu() {
    menuPanel->SetActive(true);
}

void TeamHudBar::HideMenu() {
    menuPanel->SetActive(false);
}

void TeamHudBar::ShowTabList(const std::vector<ObjectTab>& list) {
    tabs->BuildFromObjectTabs(list);
}

void TeamHudBar::ShowModeTabs(TabSet set, Trackable* data, bool fromFirst) {
    // The sequences after a weekend and a season borrow the hub's screens, but must not be left by its tabs.
    const GameStateId state = GameStateManager::CurrentId();
    const bool mayRoam =
        state == GameStateId::Management || state == GameStateId::ManagementEntry || state == GameStateId::OffSeason;
    tabs->BuildForMode(mayRoam || set == TabSet::RaceViews ? set : TabSet::None, data, fromFirst);
}

}  // namespace undercut
