/*
 * Ranks the player's championship by cars, staff or drivers in one shared list of rows. The screen
 * picks the first mode from the kind of data it was given, and the toggles switch it later; both
 * go through TeamRankingPanel::Show. That calls one of three fillers, each of which fills the rows
 * and returns the place of the player's team for the heading and the gauge. Bars are drawn
 * relative to the first entry, so the entries must come best first.
 */
#include "client/screens/management/hub/TextMessageScreen.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "base/Lists.h"
#include "client/screens/management/hub/HubCards.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/rows/RankingRowButton.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/drivers/DriverRanking.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/ChampionshipTeamTracker.h"

namespace undercut {

namespace {

// A value of 60 against a leader's 80 gives 0.75. With a leader at zero or below, all bars are
// empty, which also avoids a division by zero.
float ShareOfLeader(float value, float leader) {
    return leader > 0 ? value / leader : 0;
}

// The member pointer says which field of the entry is the strength, so cars and staff can share
// this code. The index gives the position and the first entry is the leader. An empty list is
// fine, since front is read only while a row is being filled.
template <class Entry>
void FillTeamRows(UiItemList& rows, const std::vector<Entry>& entries, float Entry::*value) {
    rows.Fill<TeamRankingRow>(Count(entries), [&](TeamRankingRow& row, int index) {
        row.SetTeam(Game::Current().teams->FindById(entries[index].teamId), index + 1,
                    ShareOfLeader(entries[index].*value, entries.front().*value));
    });
}

}  // namespace

REGISTER_BEHAVIOUR(TeamRankingRow);
REGISTER_BEHAVIOUR(TeamRankingPanel);
REGISTER_BEHAVIOUR(TextMessageScreen);

void TeamRankingRow::Wire(Fields& fields) {
    WIRE(fields, link, teamLogo, portrait, strengthBar);
}

void TeamRankingRow::SetTeam(Team& team, int position, float strength) {
    link->SetTeam(team, position);
    // Both pictures are switched each time, here and in SetDriver, because the same list shows
    // teams in one mode and drivers in another.
    portrait->SetActive(false);
    teamLogo->SetActive(true);
    teamLogo->SetTeam(&team);
    ShowStrength(strength);
}

void TeamRankingRow::SetDriver(Driver& driver, int position, float strength) {
    link->SetPerson(driver, position);
    teamLogo->SetActive(false);
    portrait->SetActive(true);
    portrait->SetPerson(driver);
    ShowStrength(strength);
}

void TeamRankingRow::ShowStrength(float strength) {
    strengthBar->SetFill(strength);
    strengthBar->SetColour(GameUtility::GetScaleColour(strength, 1));
}

void TeamRankingPanel::Wire(Fields& fields) {
    WIRE(fields, titleText, rankText, adviceText, gauge, rows, modeToggles);
    for (int index = 0; index < kModeCount; ++index) {
        // The index is captured by value, as the handler outlives the loop. A toggle going off is
        // ignored, so changing the mode fills the rows only for the toggle that comes on.
        modeToggles[index]->OnChanged(*this, [this, index](bool isOn) {
            if (isOn) Show(static_cast<Mode>(index));
        });
    }
}

void TeamRankingPanel::Show(Mode mode) {
    // Indexed by Mode, as the toggles are, so the order has to match the enum: cars, staff,
    // drivers.
    static constexpr std::array kKeyStems{"Rankings.Cars", "Rankings.Staff", "Rankings.Drivers"};
    const Championship& championship = Game::PlayerChampionship();
    const int place = mode == Mode::Cars    ? ShowCars(championship)
                      : mode == Mode::Staff ? ShowStaff(championship)
                                            : ShowDrivers(championship);
    // Needed when the mode comes from the screen and not from a press. Without notifying, since
    // the toggle's handler would call Show again.
    At(modeToggles, mode)->SetIsOnWithoutNotify(true);
    LocalisedText::SetText(fmt::format("{}.Title", At(kKeyStems, mode)), titleText);
    LocalisedText::SetText(fmt::format("{}.Advice", At(kKeyStems, mode)), adviceText);
    GameUtility::SetPositionText(place, rankText);
    ShowTeamRank(*gauge, place, championship.GetTeamCount());
}

int TeamRankingPanel::ShowCars(const Championship& championship) {
    const CarRanking& ranking = *championship.runner->cars;
    FillTeamRows(*rows, ranking.GetTeamEntries(), &CarRankingTeamEntry::sum);
    return ranking.GetTeamRank(Game::PlayerTeam());
}

int TeamRankingPanel::ShowStaff(const Championship& championship) {
    const ChampionshipTeamTracker& tracker = *championship.runner->teamTracker;
    FillTeamRows(*rows, tracker.GetEntries(), &ChampionshipTeamTracker::Entry::value);
    return tracker.IndexOfTeam(Game::PlayerTeam());
}

int TeamRankingPanel::ShowDrivers(const Championship& championship) {
    const auto getRating = [](const std::shared_ptr<Driver>& driver) { return driver->stats.GetRating(); };
    // Not from the standings, which keep a driver who has left with points.
    PersonList<Driver> drivers;
    for (const Team* team : championship.GetTeams())
        drivers.insert(drivers.end(), team->drivers.begin(), team->drivers.end());
    // Highest rating first. The sort is stable, so drivers with equal ratings stay in the order of
    // their teams, though each still gets a position of their own.
    std::ranges::stable_sort(drivers, std::ranges::greater(), getRating);
    rows->Fill<TeamRankingRow>(Count(drivers), [&](TeamRankingRow& row, int index) {
        row.SetDriver(*drivers[index], index + 1, ShareOfLeader(getRating(drivers[index]), getRating(drivers.front())));
    });
    // The place is the team's in the drivers' ranking, not that of one of its drivers in the rows
    // above.
    return championship.runner->drivers->GetTeamRank(&Game::PlayerTeam());
}

void TextMessageScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, panel);
}

void TextMessageScreen::Show() {
    using enum TeamRankingPanel::Mode;
    ScreenBase::Show();
    panel->Show(get_Data<Driver>() ? Drivers : get_Data<StaffMember>() ? Staff : Cars);
}

}  // namespace undercut
