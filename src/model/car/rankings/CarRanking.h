#pragma once

#include <vector>

#include "model/car/rankings/RankingList.h"

namespace undercut {

/// A team's line in the car ranking.
struct CarRankingTeamEntry {
    int teamId = -1;
    float sum = 0.0f;  // Of its two cars' average levels.
};

/// A championship's cars, and its teams, in order of average part level.
class CarRanking {
public:
    void Build(const Championship& championship);
    void Refresh();
    /// Ignores a team of another championship.
    void SetCarValue(const Team& team, int carIndex, float value);
    void SetTeamValues(const Team& team, float first, float second);

    int GetCount() const { return cars.GetCount(); }
    const std::vector<RankingEntry>& GetCarEntries() const { return cars.GetEntries(); }
    Rank GetRank(const Team& team, int carIndex) const;
    Rank GetRankForDriver(const Person& driver) const;
    /// -1 for someone who has no car in this championship.
    int GetPosition(const Person& person) const;

    int GetTeamCount() const { return static_cast<int>(teamEntries.size()); }
    const std::vector<CarRankingTeamEntry>& GetTeamEntries() const { return teamEntries; }
    /// 1-based; 0 for a team of another championship.
    int GetTeamRank(const Team& team) const;

private:
    void RankTeams();

    RankingList cars;
    std::vector<CarRankingTeamEntry> teamEntries;
};

}  // namespace undercut
