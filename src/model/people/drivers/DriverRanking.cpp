/*
 * Keeps two lists for one championship in order: a row for each seated driver, and a row for each
 * team with the values of both seats. Build fills them from the teams, while Refresh and the
 * setters change values in place. Sort must follow a change, because the lookups trust the order
 * and the places it leaves. Rows hold a team id and a seat rather than a driver, so a row stands
 * for whoever sits there when it is read.
 */
#include "model/people/drivers/DriverRanking.h"

#include "base/Lists.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

Driver& GetRankedDriver(const RankingEntry& entry) {
    return Game::Current().teams->FindById(entry.teamId).GetSeatedDriver(entry.carIndex);
}

}  // namespace

void DriverRanking::Build(Championship& ranked) {
    championship = ranked;
    entries.clear();
    teamEntries.clear();
    for (const Team* team : ranked.GetTeams()) {
        DriverRankingTeamEntry& teamEntry = teamEntries.emplace_back();
        teamEntry.teamId = team->id;
        for (int seat = 0; seat < Team::kDriverCount; ++seat) {
            const Driver* driver = team->GetDriver(seat);
            // An empty seat gets no row in entries, but its value in the team entry stays 0: a
            // team with one driver of ability 12 totals 12.
            if (!driver) continue;
            entries.push_back({.teamId = team->id, .carIndex = seat, .value = driver->stats.GetAbility()});
            At(teamEntry.seatValues, seat) = entries.back().value;
        }
    }
    Sort();
}

void DriverRanking::Refresh(Championship& ranked) {
    // Rows of another championship are useless here, so a change of championship means a full
    // Build. Otherwise no rows are added, and a seat that was empty at the last Build stays out
    // until the next one.
    if (championship != &ranked) return Build(ranked);
    for (RankingEntry& entry : entries) entry.value = GetRankedDriver(entry).stats.GetAbility();
    Sort();
}

void DriverRanking::SetDriverValue(const Team& team, int seat, float value) {
    if (team.championship != championship) return;
    for (DriverRankingTeamEntry& teamEntry : teamEntries) {
        if (teamEntry.teamId == team.id) At(teamEntry.seatValues, seat) = value;
    }
    for (RankingEntry& entry : entries) {
        if (entry.teamId == team.id && entry.carIndex == seat) entry.value = value;
    }
    Sort();
}

void DriverRanking::SetTeamValues(const Team& team, float value0, float value1) {
    SetDriverValue(team, 0, value0);
    SetDriverValue(team, 1, value1);
}

void DriverRanking::Sort() {
    SortAndAssignPlaces(entries);
    // Teams have no shared places: equal totals keep their earlier order, so totals of 30, 25 and
    // 25 rank 1, 2 and 3 in GetTeamRank.
    std::ranges::stable_sort(teamEntries, std::greater(), &DriverRankingTeamEntry::GetTotal);
}

Rank DriverRanking::GetRank(const Team& team, int seat) const {
    for (const RankingEntry& entry : entries) {
        if (entry.teamId == team.id && entry.carIndex == seat) return {entry.position, entry.tied};
    }
    return {};
}

Rank DriverRanking::GetRankForDriver(const Driver* driver) const {
    // The tests must come first, because the team is dereferenced.
    return driver && !driver->IsUnattached() ? GetRank(*driver->GetTeam(), driver->GetSeatIndex()) : Rank{};
}

int DriverRanking::GetDriverRank(const Driver& driver) const {
    const int position = GetRankForDriver(&driver).position;
    return position > 0 ? position : -1;
}

int DriverRanking::GetTeamRank(const Team* team) const {
    if (!team) return 0;
    const auto found = std::ranges::find(teamEntries, team->id, &DriverRankingTeamEntry::teamId);
    return found == teamEntries.end() ? 0 : static_cast<int>(found - teamEntries.begin()) + 1;
}

std::vector<std::shared_ptr<Driver>> DriverRanking::GetDriversInOrder() {
    // Callers can write to the public entries without sorting them, so the order is made afresh
    // before it is read out.
    Sort();
    std::vector<std::shared_ptr<Driver>> drivers;
    for (const RankingEntry& entry : entries) drivers.push_back(Share(GetRankedDriver(entry)));
    return drivers;
}

}  // namespace undercut
