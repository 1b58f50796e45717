/*
 * Lets one bar button stand for a screen, a person or item on a screen, or a panel object. A Setup
 * method stores the target and then calls Dress, which names, labels and shows the button and sets
 * its toggle. From then on ScreenChanged refreshes the toggle, and a press goes through
 * OnToggleChanged to the stored target. The Setup methods do not clear each other's fields, so
 * Release must come before a button changes its kind.
 */
#include "client/ui/hud/BottomBarTab.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Strings.h"
#include "client/ui/hud/ChampionshipProgressBadge.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// Null for a tab that is not about a person, which SetupScreenTab takes as the sign to ignore
// whose data is showing.
Person* FindTabPerson(const ModeTab& tab) {
    switch (tab.personKind) {
        case TabSubject::Driver:
        case TabSubject::DriversCar: return Game::PlayerTeam().GetDriver(tab.personIndex);
        case TabSubject::Staff: return Game::PlayerTeam().GetStaff(tab.personIndex);
        default: return nullptr;
    }
}

}  // namespace

REGISTER_BEHAVIOUR(BottomBarTab);

void ModeTab::Wire(Fields& fields) {
    WIRE(fields, screenName, labelKey, icon, personKind, personIndex, duringSeasonOnly, onlyWithoutData, counters,
         siblingScreens);
}

void BottomBarTab::Wire(Fields& fields) {
    WIRE(fields, toggle, caption, picture, badge);
    toggle->valueChanged.Connect(*this, &BottomBarTab::OnToggleChanged);
    UiManager::ScreenChanged.Connect(*this, &BottomBarTab::RefreshToggleState);
}

void BottomBarTab::SetupScreenTab(const ModeTab& tab, Trackable* data) {
    Person* person = FindTabPerson(tab);
    screenName = tab.screenName;
    siblingScreens = tab.siblingScreens;
    onlyWithoutData = tab.onlyWithoutData;
    isForPerson = person != nullptr;
    subject = tab.personKind == TabSubject::ScreenData ? data : person;
    badge->SetCounters(tab.counters);

    std::string text;
    // Set before the label is looked up, so that a text using this argument gets the driver's
    // name.
    if (person && tab.personKind == TabSubject::DriversCar) TextArgs::text2 = person->lastName;
    if (!tab.labelKey.empty()) {
        text = Localisation::GetTextOrKey(tab.labelKey);
    } else if (person) {
        text = Strings::EscapeMarkup(person->lastName);
    }
    // With screen "Profile" and index 1 the name is "Tab:Profile:1"; without a person it is
    // "Tab:Profile".
    Dress(text, tab.icon, person ? fmt::format("Tab:{}:{}", screenName, tab.personIndex) : "Tab:" + screenName);
}

void BottomBarTab::SetupObjectTab(const ObjectTab& tab) {
    targetObject = tab.targetObject;
    Dress(Localisation::GetTextOrKey(tab.labelKey), tab.icon, "Tab:" + targetObject->name);
}

void BottomBarTab::SetupItemTab(const TabItem& item, int index) {
    const ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen();
    screenName = screen ? screen->GetName() : "";
    isForPerson = true;  // Lit while its screen shows its data.
    subject = item.data;
    Dress(Strings::EscapeMarkup(item.label), item.icon, fmt::format("Tab:{}:{}", screenName, index));
}

void BottomBarTab::Release() {
    screenName.clear();
    siblingScreens.clear();
    subject = nullptr;
    targetObject = nullptr;
    badge->SetCounters({});
    toggle->SetIsOnWithoutNotify(false);
}

void BottomBarTab::Dress(std::string_view text, const std::string& icon, std::string name) {
    GetGameObject().name = std::move(name);  // For the tutorial's pointers to find.
    caption->SetText(text);
    picture->SetSprite("icon:" + icon);
    SetActive(true);
    RefreshToggleState();
}

void BottomBarTab::RefreshToggleState() {
    // The toggle takes the state the object already has, so if this reaches OnToggleChanged, no
    // sound plays and the object stays as it is.
    if (targetObject) return toggle->SetIsOn(targetObject->IsActiveSelf());
    const ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen();
    const bool isItsScreen =
        screen && (screen->GetName() == screenName || Contains(siblingScreens, std::string(screen->GetName())));
    // Two drivers' tabs can name the same screen; only the one whose subject is the screen's data
    // is lit. Other tabs ignore the data, unless `onlyWithoutData` asks for none.
    toggle->SetIsOnWithoutNotify(
        isItsScreen && (isForPerson ? screen->get_Data() == subject : !onlyWithoutData || !screen->get_Data()));
}

void BottomBarTab::OnToggleChanged(bool isOn) {
    if (targetObject) {
        if (isOn && !targetObject->IsActiveSelf()) ScreenBase::PlayInterfaceSound();
        targetObject->SetActive(isOn);
    } else if (isOn && !screenName.empty()) {
        // Passes a copy of the name, because a screen change can rebuild the tabs, and Release
        // clears `screenName`.
        UiManager::get_Instance().ShowScreenWithData(std::string(screenName), subject);
    }
}

}  // namespace undercut
