/*
 * Runs the front-end menu. `Wire` ties the action names used by the layout to functions that open
 * screens, web pages, achievements or a quick race. `Show` makes sure that the front-end mode is
 * on, then sets the series icons and hides the links that have no address.
 */
#include "client/screens/shell/LinksScreen.h"

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/services/GameServices.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "model/game/Game.h"

namespace undercut {

REGISTER_BEHAVIOUR(LinksScreen);

void LinksScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, tabletObject, seriesIcons, linkButtons);
    fields.On("OpenSaveSlots", OpenSaveSlots);
    fields.On("StartQuickRace", [] { StartQuickRace(); });
    fields.On("ShowAchievements", [] { App::get_Instance().gameServices->ShowAchievements(); });
    fields.On("OpenMenuScreen", [] { UiManager::get_Instance().ShowScreen(Screens::kOptions); });
    fields.On("OpenLink1", OpenLink1);
    fields.On("OpenLink2", OpenLink2);
    fields.On("OpenLink3", OpenLink3);
    fields.On("Quit", [] { Application::Quit(); });
}

void LinksScreen::Show() {
    ScreenBase::Show();
    GameModeManager& modes = GameModeManager::Current();
    // Showing the menu again while its mode is already current does not enter the mode a second
    // time.
    if (!modes.IsCurrent(GameModeId::FrontEnd)) modes.ChangeMode(GameModeId::FrontEnd);
    constexpr std::array kTiersFromTheLowest{kLowestTier, kMiddleTier, kTopTier};
    // The icons are laid out from the lowest tier up, so `seriesIcons` must be wired in that
    // order.
    for (int i = 0; i < kTierCount; ++i) seriesIcons[i]->SetIcon(kTiersFromTheLowest[i]);
    for (const WebLink link : {WebLink::Site, WebLink::Community, WebLink::News})
        At(linkButtons, link)->SetActive(!Settings::GetWebAddress(link).empty());
    tabletObject->SetActive(IsNarrowScreen());
}

void LinksScreen::Update() {
    // Checked again on every update, so the layout follows a window that changes width while the
    // menu is up.
    tabletObject->SetActive(IsNarrowScreen());
}

bool LinksScreen::TakeMarkedChoice() {
    // Confirming the marked choice does the same as the save slots action.
    OpenSaveSlots();
    return true;
}

void LinksScreen::OpenSaveSlots() {
    UiManager::get_Instance().ShowScreen(Screens::kSaveSlots);
}

void LinksScreen::OpenLink(WebLink link) {
    // The address is tested here as well as in `Show`, so a call for a link without one opens
    // nothing.
    if (const std::string address = Settings::GetWebAddress(link); !address.empty()) Application::OpenUrl(address);
}

void LinksScreen::StartQuickRace() {
    // The single event has to exist before the switch, which heads for a state of that new game.
    Game::CreateNewGame(GameKind::SingleEvent);
    SceneLoadGameMode::SwitchToGame(GameStateId::SeasonStart);
}

}  // namespace undercut
