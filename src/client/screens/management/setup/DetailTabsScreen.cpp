#include "client/screens/management/setup/DetailTabsScreen.h"

#include "client/screens/management/drivers/DriverScreens.h"
#include "client/screens/management/editors/AttributePanels.h"
#include "client/ui/hud/HudContextObjects.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"

namespace undercut {

REGISTER_BEHAVIOUR(DetailTabsScreen);

void DetailTabsScreen::Wire(Fields& fields) {
    EditorScreen::Wire(fields);
    WIRE(fields, panels, driverPanel, staffPanel);
    for (const auto& panel : panels) panel->changed.Connect(*this, [this] { MarkChanged(); });
}

void DetailTabsScreen::Show() {
    HudContextObjects& ownTabs = Required(GetComponent<HudContextObjects>());
    ownTabs.SetOffered(driverPanel->GetGameObject(), get_Data<Driver>() != nullptr);
    ownTabs.SetOffered(staffPanel->GetGameObject(), get_Data<StaffMember>() != nullptr);
    for (const auto& panel : panels) panel->SetActive(panel == panels.front());
    // A new career has just asked for the name and gender.
    SetProperty("creating", !IsEditing());
    EditorScreen::Show();

    Person& subject = IsEditing() ? Required(get_Data<Person>()) : *Game::Current().player;
    for (const auto& panel : panels) panel->SetData(&subject);
    BeginEditing("PersonEditor.Title.Edit");
}

void DetailTabsScreen::Hide() {
    // A step of a new career, left for the options or the menu, comes back as it was left. An edit is written only
    // when saved; the base hide drops the data that tells the two apart.
    if (!IsEditing() && Game::HasGame()) Commit();
    EditorScreen::Hide();
    for (const auto& panel : panels) panel->ClearData();
}

void DetailTabsScreen::Commit() {
    for (const auto& panel : panels) panel->Apply();
}

std::string_view DetailTabsScreen::GetNextSetupScreen() const {
    return Screens::kTeamIdentity;
}

void DetailTabsScreen::LeaveAfterSaving() {
    Driver* driver = get_Data<Driver>();
    if (!driver) return EditorScreen::LeaveAfterSaving();
    UiManager& ui = UiManager::get_Instance();
    ui.ShowScreenWithData(Screens::kDriverDetail, driver);
    if (auto* detail = ui.GetCurrent<DriverDetailScreen>()) detail->ShowGains(driverPanel->gains);
}

}  // namespace undercut
