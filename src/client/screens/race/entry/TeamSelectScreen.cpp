/*
 * Lists the teams of the championship stored in SeasonStartState and shows the details of the one
 * switched on. Show fills the toggles, and switching one on runs ShowTeam, which records
 * chosenTeam. ReturnFalseHook writes that team back to the same state and opens the circuit
 * choice.
 */
#include "client/screens/race/entry/TeamSelectScreen.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/app/states/StartStates.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(DriverSummaryWidget);
REGISTER_BEHAVIOUR(TeamSelectToggle);
REGISTER_BEHAVIOUR(TeamSelectScreen);

void DriverSummaryWidget::Wire(Fields& fields) {
    WIRE(fields, portrait, nameText, ageText, ratingFill, potentialFill);
}

void DriverSummaryWidget::SetDriver(const Driver& driver) {
    portrait->SetPerson(driver);
    nameText->SetLiteralText(driver.name);
    // The age goes into TextArgs first, for the text set on the next line to pick up.
    TextArgs::number = driver.GetAge();
    LocalisedText::SetText("TeamSelect.Age", ageText);
    ratingFill->SetFill(driver.stats.GetRating());
    potentialFill->SetFill(driver.stats.GetPotentialRating());
}

void TeamSelectToggle::Wire(Fields& fields) {
    WIRE(fields, toggle, logo, nameText, ratingFill);
}

void TeamSelectToggle::SetTeam(const Team& team) {
    logo->SetTeam(&team);
    nameText->SetLiteralText(team.name);
    ratingFill->SetFill(team.prestige);
    ratingFill->SetColour(team.colours[TeamColourSlot::Interface]);
    toggle->SetIsOn(false);
}

void TeamSelectScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, teamToggles, liveryImage, teamLogo, teamColour, championshipText, teamNameText, drivers);
}

void TeamSelectScreen::Show() {
    ScreenBase::Show();
    UiManager& ui = UiManager::get_Instance();
    // The history is replaced by the championship choice alone, so going back does not lead
    // through the intro clip.
    ui.ClearBackHistory();
    ui.PushBack(Required(ui.FindScreen(Screens::kNewGame)));

    const auto& setUp = GameStateManager::Current().GetState<SeasonStartState>();
    const Championship& championship =
        Required(Game::Current().championships->GetChampionshipById(setUp.championshipId));
    championshipText->SetText(championship.GetLocalisedName());

    std::vector<Team*> teams = championship.GetTeams();
    // Teams of equal rating keep the championship's order: ratings of 0.6, 0.8 and 0.6 put the
    // second team first, then the first and the third.
    std::ranges::stable_sort(teams, std::greater(), &Team::GetRating01);
    // Coming back from the circuits or the options, the player finds their team still chosen.
    const bool returning = IsShownByBack() && Contains(teams, chosenTeam.Get());
    // Falls back from the team chosen on this screen to the one in the set-up, then to the
    // strongest. A team from another championship fails the Contains test and is passed over. The
    // championship must have at least one team.
    const Team* first = returning                           ? chosenTeam.Get()
                        : Contains(teams, setUp.team.Get()) ? setUp.team.Get()
                                                            : At(teams, 0);
    teamToggles->Fill<TeamSelectToggle>(Count(teams), [&](TeamSelectToggle& entry, int i) {
        const Ref<Team> team = At(teams, i);
        entry.SetTeam(*team);
        // The team is captured by value, since the list it came from is gone once Show returns.
        entry.toggle->OnChanged(*this, [this, team](bool on) {
            if (on) ShowTeam(*team);
        });
        // Comes after the listener is connected, so that switching the first team on runs ShowTeam
        // and sets chosenTeam. SetTeam has just turned the toggle off, which makes this a real
        // change.
        entry.toggle->SetIsOn(team.Get() == first);
    });
}

void TeamSelectScreen::ShowTeam(Team& team) {
    chosenTeam = team;
    liveryImage->SetTeam(team);
    teamLogo->SetTeam(&team);
    teamColour->SetColour(team.colours[TeamColourSlot::Interface]);
    teamNameText->SetLiteralText(team.name);
    for (int seat = 0; seat < Count(drivers); ++seat) At(drivers, seat)->SetDriver(team.GetSeatedDriver(seat));
}

bool TeamSelectScreen::ReturnFalseHook() {
    // Show reads this back as its second choice of team when the screen is opened afresh.
    GameStateManager::Current().GetState<SeasonStartState>().team = chosenTeam;
    UiManager::get_Instance().ShowScreen(Screens::kCircuitSelect);
    return true;
}

}  // namespace undercut
