#pragma once

#include <vector>

#include "base/Ref.h"
#include "model/car/rankings/RankingEntry.h"

namespace undercut {

class Championship;
class Driver;
class Team;

/// Where each seat and each team of a championship is expected to finish, going by cars and drivers.
class TeamStatRanking {
public:
    /// Rates and ranks the seats; the team totals stay as they are.
    void Build(Championship& ranked);
    /// Works out the team totals from the places of the seats.
    void AssignRanks();

    /// One for each seat. Its value, 0 to 2, is the sum of its car's and its driver's standing in the field.
    const std::vector<RankingEntry>& GetEntries() const { return entries; }
    int GetEntryCount() const;
    /// Null for a seat outside the championship.
    const RankingEntry* FindEntry(const Team& team, int seat) const;
    /// From 1; -1 for a driver without a seat in the championship.
    int GetDriverRankInCurrentTeam(const Driver& driver) const;
    /// The sum of the list indices of the team's seats: the lower, the stronger.
    int GetTeamIndexSum(const Team& team) const;

    // These need the team totals.
    std::vector<Team*> GetTeamsInOrder() const;
    /// From 0; -1 when absent.
    int GetTeamTotalIndex(const Team& team) const;

private:
    struct TeamTotal {
        int teamId;
        int total;
    };

    std::vector<RankingEntry> entries;  // Best first.
    std::vector<TeamTotal> totals;      // Highest first.
    Ref<Championship> championship;
};

}  // namespace undercut
