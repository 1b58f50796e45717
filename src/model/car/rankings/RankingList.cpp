/*
 * Keeps one entry per car and keeps the entries sorted by value, highest first. Build fills the
 * list, RefreshValues and SetValue change values in place, and each of the three ends by sorting
 * and numbering again, so the lookups can trust the stored places.
 */
#include "model/car/rankings/RankingList.h"

#include "base/Lists.h"
#include "model/car/TeamCars.h"
#include "model/game/Game.h"
#include "model/people/Person.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"

namespace undercut {

void RankingList::Build(const Championship& championship, const Measure& measure) {
    entries.clear();
    for (const Team* team : championship.GetTeams()) {
        for (int index = 0; index < TeamCars::kCarCount; ++index) {
            // The position stays at -1 here until the sort below numbers the entry.
            entries.push_back({.teamId = team->id, .carIndex = index, .value = measure(team->GetCar(index))});
        }
    }
    SortAndAssignPlaces(entries);
}

// Keeps the cars of the last Build and only measures them again, finding each team by its id.
void RankingList::RefreshValues(const Measure& measure) {
    const TeamList& teams = *Game::Current().teams;
    for (RankingEntry& entry : entries) entry.value = measure(teams.FindById(entry.teamId).GetCar(entry.carIndex));
    SortAndAssignPlaces(entries);
}

void RankingList::SetValue(int teamId, int carIndex, float value) {
    for (RankingEntry& entry : entries) {
        if (entry.teamId == teamId && entry.carIndex == carIndex) entry.value = value;
    }
    SortAndAssignPlaces(entries);
}

const RankingEntry* RankingList::GetEntry(int index) const {
    return index >= 0 && index < GetCount() ? &At(entries, index) : nullptr;
}

Rank RankingList::GetRank(const Team& team, int carIndex) const {
    for (const RankingEntry& entry : entries) {
        if (entry.teamId == team.id && entry.carIndex == carIndex) return {entry.position, entry.tied};
    }
    // A car without an entry gets position 0, not the -1 of an unnumbered entry.
    return {};
}

Rank RankingList::GetRankForDriver(const Person& driver) const {
    const Team* team = driver.GetTeam();
    return team ? GetRank(*team, team->IndexOfDriver(driver)) : Rank{};
}

}  // namespace undercut
