/*
 * Predicts the order of a championship's field from its cars and drivers. Build scores every seat
 * and sorts the seats into places; AssignRanks then turns those places into a total for each team.
 * The two are separate calls, so after a new Build the team order is still the old one until
 * AssignRanks runs. Seat lookups read the entries, team lookups the totals.
 */
#include "model/season/standings/TeamStatRanking.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Math.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

/// Maps the lowest value to 0 and the highest to 1; equal values all become 0.
void NormaliseToField(std::vector<float>& values) {
    if (values.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(values);
    for (float& value : values) value = Math::InverseLerp(lowest, highest, value);
}

}  // namespace

void TeamStatRanking::Build(Championship& ranked) {
    // Kept for AssignRanks, which asks it for the points of each place.
    championship = ranked;
    entries.clear();

    std::vector<float> carValues;
    std::vector<float> driverValues;
    for (const Team* team : ranked.GetTeams()) {
        for (int seat = 0; seat < Team::kDriverCount; ++seat) {
            entries.push_back({.teamId = team->id, .carIndex = seat});
            carValues.push_back(team->GetCar(seat).GetAverageLevel());
            driverValues.push_back(team->GetSeatedDriver(seat).stats.GetAbility());
        }
    }
    NormaliseToField(carValues);
    NormaliseToField(driverValues);
    // The three lists were filled in step, so index i is the same seat in each. The best car (1)
    // with a driver halfway up the field's range (0.5) scores 1.5.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].value = carValues[i] + driverValues[i];
    SortAndAssignPlaces(entries);
}

void TeamStatRanking::AssignRanks() {
    totals.clear();
    for (const RankingEntry& entry : entries) {
        auto total = std::ranges::find(totals, entry.teamId, &TeamTotal::teamId);
        // The iterator that insert returns must be taken over, as the old one is invalid once the
        // list has grown.
        if (total == totals.end()) total = totals.insert(total, {entry.teamId, 0});
        // The places count as well as their points, so that teams outside the points are still told apart.
        total->total += championship->GetPointsForPosition(entry.position) + GetEntryCount() - entry.position;
    }
    // Of 20 seats, places 15 and 18 without points give 5 + 2 = 7, as do 16 and 17. On such a tie
    // the stable sort keeps the team first whose best seat ranks higher.
    std::ranges::stable_sort(totals, std::greater(), &TeamTotal::total);
}

int TeamStatRanking::GetEntryCount() const {
    return Count(entries);
}

const RankingEntry* TeamStatRanking::FindEntry(const Team& team, int seat) const {
    const auto found = std::ranges::find_if(
        entries, [&](const RankingEntry& entry) { return entry.teamId == team.id && entry.carIndex == seat; });
    return found == entries.end() ? nullptr : &*found;
}

int TeamStatRanking::GetDriverRankInCurrentTeam(const Driver& driver) const {
    // An unattached driver is ruled out before the team pointer is dereferenced.
    const RankingEntry* entry = driver.IsUnattached() ? nullptr : FindEntry(*driver.GetTeam(), driver.GetSeatIndex());
    return entry ? entry->position : -1;
}

int TeamStatRanking::GetTeamIndexSum(const Team& team) const {
    int sum = 0;
    for (int i = 0; i < GetEntryCount(); ++i) {
        // Indices count from 0: seats in places 1 and 4 give 0 + 3 = 3.
        if (At(entries, i).teamId == team.id) sum += i;
    }
    return sum;
}

std::vector<Team*> TeamStatRanking::GetTeamsInOrder() const {
    std::vector<Team*> teams;
    for (const TeamTotal& total : totals) teams.push_back(&Game::Current().teams->FindById(total.teamId));
    return teams;
}

int TeamStatRanking::GetTeamTotalIndex(const Team& team) const {
    return IndexOf(GetTeamsInOrder(), &team);
}

}  // namespace undercut
