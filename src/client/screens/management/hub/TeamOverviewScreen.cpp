/*
 * Fills the hub's home screen and links it to the screens behind it. Show first closes a race week
 * that has just ended, then picks the in-season or winter layout and refreshes the banner, driver
 * cards, gauges, next race and market moves from the player's team. The buttons are linked once in
 * SetupCanvases, but fetch their data when pressed. The gauges read the same rankings as the
 * screen that their buttons open.
 */
#include "client/screens/management/hub/TeamOverviewScreen.h"

#include "base/Lists.h"
#include "client/app/states/HubStates.h"
#include "client/screens/management/hub/HubCards.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/CareerWeek.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/drivers/DriverRanking.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/ChampionshipTeamTracker.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamOverviewScreen);

void TeamOverviewScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, banner, driverCards, nextRaceCard, carRankGauge, driverRankGauge, trackerRankGauge, teamButton,
         editTeamButton, editPrincipalButton, carRankButton, driverRankButton, staffRankButton, overviewAnimator,
         marketMovesList, inSeasonObject, offSeasonObject);
}

void TeamOverviewScreen::SetupCanvases() {
    ScreenBase::SetupCanvases();
    const auto link = [this](Button& button, std::string_view screen, std::function<Trackable*()> getData) {
        // Copies the screen's name and the getter, because the parameters of link are gone by the
        // time of a press. Calling the getter only then gives the team or person of that moment.
        button.OnClick(*this, [=] { UiManager::get_Instance().ShowScreenWithData(screen, getData()); });
    };
    link(*teamButton, Screens::kTeamDetail, Game::FindPlayerTeam);
    link(*editTeamButton, Screens::kTeamIdentity, Game::FindPlayerTeam);
    link(*editPrincipalButton, Screens::kDetailTabs, [] { return Game::Current().player.get(); });
    // The data chooses the ranking that opens: none gives the cars, a driver the drivers and a
    // staff member the staff. Only the kind counts, so the first of each will do.
    link(*carRankButton, Screens::kTextMessage, [] { return nullptr; });
    link(*driverRankButton, Screens::kTextMessage, [] { return Game::PlayerTeam().GetDriver(0); });
    link(*staffRankButton, Screens::kTextMessage, [] { return Game::PlayerTeam().GetStaff(0); });
}

void TeamOverviewScreen::Show() {
    // First, so that the bars and the cards show the new week.
    if (ManagementState::IsHubAfterRace()) {
        // The callback holds a Ref and tests it, so it does nothing if the screen no longer exists
        // when it is called.
        CareerWeek::EndRaceWeek([screen = Ref(this)] {
            if (screen) screen->PlayIntro();
        });
    }
    ScreenBase::Show();
    UiManager::get_Instance().ClearHistory();

    const bool isOffSeason = GameStateManager::CurrentId() == GameStateId::OffSeason;
    inSeasonObject->SetActive(!isOffSeason);
    offSeasonObject->SetActive(isOffSeason);
    Team& team = Game::PlayerTeam();
    banner->Show(team);
    for (int seat = 0; seat < Count(driverCards); ++seat) driverCards[seat]->Show(team.GetSeatedDriver(seat));
    RefreshRankings(team);
    nextRaceCard->Show(*team.championship);
    RefreshMarketMoves();
}

void TeamOverviewScreen::RefreshRankings(const Team& team) {
    // The runner holds all three rankings. A place of 0 from any of them leaves its gauge empty.
    const SubsystemRunner& rankings = *team.championship->runner;
    const int teamCount = team.championship->GetTeamCount();
    ShowTeamRank(*carRankGauge, rankings.cars->GetTeamRank(team), teamCount);
    ShowTeamRank(*driverRankGauge, rankings.drivers->GetTeamRank(&team), teamCount);
    ShowTeamRank(*trackerRankGauge, rankings.teamTracker->IndexOfTeam(team), teamCount);
}

void TeamOverviewScreen::RefreshMarketMoves() {
    // This can also be called from outside Show, and in the season it leaves the list untouched.
    if (GameStateManager::CurrentId() != GameStateId::OffSeason) return;
    // A copy, because the next line drops the moves that are not done yet and the market has to
    // keep them.
    std::vector<MarketMove> moves = Game::Current().driverMarket->lists.moves;
    std::erase_if(moves, [](const MarketMove& move) { return !move.done; });
    // The moves live only until this method returns. That is enough for the rows, whose buttons
    // hold on to the driver and not to the move.
    marketMovesList->Fill<PersonLinkButton>(Count(moves),
                                            [&](PersonLinkButton& row, int index) { row.Setup(moves[index]); });
}

void TeamOverviewScreen::PlayIntro() {
    overviewAnimator->SetTrigger("Pulse");
}

}  // namespace undercut
