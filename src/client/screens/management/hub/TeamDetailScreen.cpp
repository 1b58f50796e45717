/*
 * Shows one team at a time and lets the player page through the rest. Show fills the selector with
 * list indices and picks the starting team, and OnTeamSelected turns the selected index back into
 * a team. That team becomes the screen's data, which both link buttons read, so they follow the
 * page shown.
 */
#include "client/screens/management/hub/TeamDetailScreen.h"

#include "base/Lists.h"
#include "client/screens/management/hub/HubCards.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/hub/SeasonLabels.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamDetailScreen);

void TeamDetailScreen::Wire(Fields& fields) {
    DetailScreenBase::Wire(fields);
    WIRE(fields, teamSelector, banner, driverCards, titleCounts, secondButton);
}

void TeamDetailScreen::SetupCanvases() {
    DetailScreenBase::SetupCanvases();
    // The data is read on the press, not here, so the history opens for the team paged to by then.
    secondButton->OnClick(
        *this, [this] { UiManager::get_Instance().ShowScreenWithData(Screens::kSeasonHistory, get_Data()); });
}

void TeamDetailScreen::Show() {
    DetailScreenBase::Show();
    const std::vector<Team*> teams = Game::Current().teams->GetTeams();
    std::vector<int> indices;
    std::vector<std::string> labels;
    // The total is the same for each label and is set once; the loop sets only the page number,
    // counted from 1.
    TextArgs::number2 = Count(teams);
    for (int index = 0; index < Count(teams); ++index) {
        indices.push_back(index);
        TextArgs::number = index + 1;
        labels.push_back(Localisation::GetText("TeamDetail.Page"));
    }
    // Opened without a team, or with one that is not in the list, the screen starts at the
    // player's.
    const Team* first = Contains(teams, get_Data<Team>()) ? get_Data<Team>() : Game::FindPlayerTeam();
    teamSelector->BindItems(
        std::move(indices), [this] { OnTeamSelected(); }, std::move(labels), IndexOf(teams, first));
    secondButton->SetActive(GameStateManager::CurrentId() != GameStateId::OffSeason);
    OnTeamSelected();
}

void TeamDetailScreen::Hide() {
    teamSelector->Reset();
    DetailScreenBase::Hide();
}

void TeamDetailScreen::OnTeamSelected() {
    // The item is a position in the team list, so the list's order has to stay as it was when Show
    // built the indices.
    Team& team = Game::Current().teams->GetAt(teamSelector->GetSelectedItem<int>());
    set_Data(&team);
    Refresh(team);
}

void TeamDetailScreen::Refresh(Team& team) {
    banner->Show(team);
    for (int seat = 0; seat < Count(driverCards); ++seat) driverCards[seat]->Show(team.GetSeatedDriver(seat));
    // Tiers serve as indices into the labels, so there must be a label for the tier of each
    // championship.
    for (const auto& championship : Game::Current().championships->championships)
        At(titleCounts, championship->tier)->Set(championship->tier, championship->history.CountTeamTitles(team));
}

void TeamDetailScreen::OnActionPressed() {
    UiManager::get_Instance().ShowScreenWithData(Screens::kTeamIdentity, get_Data());
}

}  // namespace undercut
