/*
 * Shows how another championship stands after its latest race. Show queues those that just raced,
 * and ShowNext takes the first of the queue as the selected championship, on which the event
 * panel, podium, rows and leaderboard button all depend. Three toggles choose between the last
 * race, the drivers and the teams, and RefreshRows fills the same list for each of them.
 */
#include "client/screens/management/calendar/StandingsScreen.h"

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/services/GameServices.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/weekend/PodiumStep.h"
#include "client/widgets/weekend/RaceEventPanel.h"
#include "client/widgets/weekend/ScrollInputHandler.h"
#include "client/widgets/weekend/StandingsTeamList.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/session/SessionTypes.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"

namespace undercut {

REGISTER_BEHAVIOUR(StandingsRow);
REGISTER_BEHAVIOUR(StandingsScreen);

void StandingsRow::Wire(Fields& fields) {
    WIRE(fields, subject, positionText, winsText, pointsText, lastEventPointsText);
}

// A finishing position marks the last-race view: it replaces the championship position, hides the
// total and shows the points scored even when they are 0. Without it, a row that scored 0 leaves
// that text blank.
void StandingsRow::SetEntry(const ChampionshipStandingsEntry& entry, int rowIndex,
                            std::optional<int> finishingPosition) {
    SetProperty("isEven", rowIndex % 2 == 0);
    subject->Show(entry, entry.IsDriver() ? entry.driver->GetTeam() : entry.team.Get());
    GameUtility::SetNumberText(positionText, finishingPosition.value_or(entry.position));
    GameUtility::SetNumberText(winsText, entry.wins);
    GameUtility::SetNumberText(pointsText, entry.GetPoints());
    pointsText->SetActive(!finishingPosition);

    const int scored = entry.GetLastEventPoints();
    lastEventPointsText->SetText(scored != 0 || finishingPosition ? GameUtility::FormatSignedInt(scored) : "");
    lastEventPointsText->SetColour(scored > 0 ? UiPalette::Positive : UiPalette::Neutral);
}

void StandingsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, lastRaceToggle, driversToggle, teamsToggle, leaderboardButton, rows, autoScroll, eventPanel, steps);
}

void StandingsScreen::SetupCanvases() {
    ScreenBase::SetupCanvases();
    leaderboardButton->OnClick(*this, [this] { OnLeaderboardClicked(); });
    for (const auto& toggle : {lastRaceToggle, driversToggle, teamsToggle}) {
        toggle->OnChanged(*this, [this](bool on) {
            // Ignoring the toggle that goes off avoids filling the rows twice when one replaces
            // another.
            if (on) RefreshRows();
        });
    }
}

void StandingsScreen::Show() {
    ScreenBase::Show();
    SetHudExtrasVisible(false);
    const std::vector<Championship*> championships = Game::Current().championships->GetOthersThatJustRaced();
    waiting.assign(championships.begin(), championships.end());
    SetProperty("hasResults", ShowNext());
}

// With the selection cleared, a later toggle change or leaderboard click does nothing, as both
// test for it.
void StandingsScreen::Hide() {
    selectedChampionship = nullptr;
    ScreenBase::Hide();
}

// Takes one championship from the queue, or answers false when none is left. The selection must be
// set before GetLastRace is called, and the race needs at least as many entries as the podium has
// places.
bool StandingsScreen::ShowNext() {
    if (waiting.empty()) return false;
    selectedChampionship = waiting.front();
    waiting.pop_front();
    eventPanel->ShowEvent(*selectedChampionship, RaceEventPanel::Which::Previous);
    for (int place = 0; place < kPodiumPlaces; ++place) At(steps, place)->Show(At(GetLastRace(), place));
    // Each championship opens on its last race. The toggle is set silently because the rows are
    // refreshed just below in any case.
    lastRaceToggle->SetIsOnWithoutNotify(true);
    RefreshRows();
    return true;
}

void StandingsScreen::RefreshRows() {
    if (!selectedChampionship) return;
    ChampionshipStandings& standings = selectedChampionship->standings;
    rows->RequestScrollToTop();
    autoScroll->Reset();
    if (lastRaceToggle->IsOn()) {
        return rows->Fill<StandingsRow>(Count(GetLastRace()), [&](StandingsRow& row, int i) {
            // The race list is in finishing order, so row 0 is position 1. Every driver in it must
            // have an entry in the standings.
            row.SetEntry(Required(standings.FindEntry(*At(GetLastRace(), i).driver)), i, i + 1);
        });
    }
    // Drivers are the fallback: they are shown whenever neither of the other two toggles is on.
    const auto& entries = teamsToggle->IsOn() ? standings.GetTeamEntries() : standings.GetSortedDriverEntries();
    rows->Fill<StandingsRow>(Count(entries), [&](StandingsRow& row, int i) { row.SetEntry(*At(entries, i), i); });
}

// Needs a selected championship with a previous event that has a race result. The reference leads
// into that event's data, not a copy.
const std::vector<RaceResultEntry>& StandingsScreen::GetLastRace() const {
    const RaceWeekend& event = Required(selectedChampionship->GetPreviousEvent());
    return Required(event.results.GetFirstList(SessionType::Race)).entries;
}

void StandingsScreen::OnLeaderboardClicked() const {
    // The championship's tier is the index here, so tier 1 opens the second entry. Tiers must stay
    // within 0 to 2 unless this table grows with them.
    constexpr std::array kTitlesByTier = {Leaderboard::Tier0Titles, Leaderboard::Tier1Titles, Leaderboard::Tier2Titles};
    if (selectedChampionship)
        App::get_Instance().gameServices->ShowLeaderboard(At(kTitlesByTier, selectedChampionship->tier));
}

}  // namespace undercut
