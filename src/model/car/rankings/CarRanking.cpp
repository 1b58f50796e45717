/*
 * Ranks a championship's cars in a RankingList and builds the team table by adding up each team's
 * car values. Every change to a car value ends in RankTeams, so the two tables agree.
 */
#include "model/car/rankings/CarRanking.h"

#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/people/team/Team.h"

namespace undercut {

void CarRanking::Build(const Championship& championship) {
    cars.Build(championship, &Car::GetAverageLevel);
    RankTeams();
}

void CarRanking::Refresh() {
    cars.RefreshValues(&Car::GetAverageLevel);
    RankTeams();
}

void CarRanking::SetCarValue(const Team& team, int carIndex, float value) {
    cars.SetValue(team.id, carIndex, value);
    RankTeams();
}

void CarRanking::SetTeamValues(const Team& team, float first, float second) {
    SetCarValue(team, 0, first);
    SetCarValue(team, 1, second);
}

void CarRanking::RankTeams() {
    teamEntries.clear();
    for (const RankingEntry& car : cars.GetEntries()) {
        const auto team = std::ranges::find(teamEntries, car.teamId, &CarRankingTeamEntry::teamId);
        if (team == teamEntries.end()) {
            // The first car found opens its team's line; the next one adds to it.
            teamEntries.push_back({car.teamId, car.value});
        } else {
            team->sum += car.value;
        }
    }
    // Teams with equal sums keep the order of their first cars in the car list, so 60 + 50 stays
    // ahead of 55 + 55. GetTeamRank still gives them different ranks.
    std::ranges::stable_sort(teamEntries, std::greater(), &CarRankingTeamEntry::sum);
}

Rank CarRanking::GetRank(const Team& team, int carIndex) const {
    return cars.GetRank(team, carIndex);
}

Rank CarRanking::GetRankForDriver(const Person& driver) const {
    return cars.GetRankForDriver(driver);
}

int CarRanking::GetPosition(const Person& person) const {
    const int position = GetRankForDriver(person).position;
    return position > 0 ? position : -1;
}

int CarRanking::GetTeamRank(const Team& team) const {
    for (int index = 0; index < GetTeamCount(); ++index) {
        if (At(teamEntries, index).teamId == team.id) return index + 1;
    }
    return 0;
}

}  // namespace undercut
