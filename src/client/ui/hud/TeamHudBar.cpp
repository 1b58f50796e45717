/*
 * Sets up the bottom bar for the current mode and sends tab content to the groups of tabs. Each
 * way of filling tabs wraps its content in a callback and hands it to Route, which runs it on the
 * matching group and builds the rest with the empty set. A change of mode switches the menu, the
 * team object and the drawing of the groups, but leaves the built tabs as they are.
 */
#include "client/ui/hud/TeamHudBar.h"

#include <algorithm>

#include "client/ui/hud/BottomBarTabs.h"
#include "engine/Ui.h"
#include "model/game/GameStateManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamHudBar);

void TeamHudBar::Wire(Fields& fields) {
    WIRE(fields, menuButton, menuPanel, teamObject, tabGroups);
}

void TeamHudBar::Awake() {
    menuButton->clicked.Connect(*this, &TeamHudBar::ShowMenu);
}

void TeamHudBar::EnterMode() {
    // The options and a screen with unconfirmed edits are left by their own buttons.
    const bool hasMenu = mode != BottomBarMode::Bare && mode != BottomBarMode::Editing && mode != BottomBarMode::Hidden;
    menuButton->SetActive(hasMenu);
    // The panel is switched apart from its button, so one left open is closed here; a mode that
    // has the menu leaves the panel as it was.
    if (!hasMenu) HideMenu();
    teamObject->SetActive(mode == BottomBarMode::Hub);
    for (const auto& group : tabGroups) {
        group->GetGameObject().SetDrawn(mode != BottomBarMode::Ceremony && mode != BottomBarMode::Race);
    }
}

void TeamHudBar::ShowMenu() {
    menuPanel->SetActive(true);
}

void TeamHudBar::HideMenu() {
    menuPanel->SetActive(false);
}

BottomBarTabs& TeamHudBar::GetTabs() const {
    const auto found = std::ranges::find_if(tabGroups, [](const auto& group) { return group->HasId(kMainTabGroup); });
    // With no main group this passes null to Required, which throws.
    return Required(found != tabGroups.end() ? found->Get() : nullptr);
}

void TeamHudBar::Route(int groupId, const std::function<void(BottomBarTabs&)>& fill) {
    for (const auto& group : tabGroups) {
        // Groups that share the id are all filled; an id that no group has leaves each of them
        // with the empty set.
        group->HasId(groupId) ? fill(*group) : group->BuildForMode(TabSet::None, nullptr, true);
    }
}

void TeamHudBar::ShowTabList(const std::vector<ObjectTab>& list, int groupId) {
    Route(groupId, [&](BottomBarTabs& group) { group.BuildFromObjectTabs(list); });
}

void TeamHudBar::ShowTabItems(const std::vector<TabItem>& items, int groupId) {
    Route(groupId, [&](BottomBarTabs& group) { group.BuildFromItems(items); });
}

void TeamHudBar::ShowModeTabs(TabSet set, Trackable* data, bool fromFirst, int groupId) {
    // The sequences after a weekend and a season borrow the hub's screens, but must not be left by its tabs.
    const GameStateId state = GameStateManager::CurrentId();
    const bool mayRoam =
        state == GameStateId::Management || state == GameStateId::ManagementEntry || state == GameStateId::OffSeason;
    // In SeasonEnd, for instance, Cars becomes None while RaceViews goes through; in OffSeason
    // both are kept.
    const TabSet shown = mayRoam || set == TabSet::RaceViews ? set : TabSet::None;
    Route(groupId, [&](BottomBarTabs& group) { group.BuildForMode(shown, data, fromFirst); });
}

}  // namespace undercut
