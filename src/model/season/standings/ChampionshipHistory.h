#pragma once

#include <vector>

#include "model/season/standings/ChampionshipStandings.h"

namespace undercut {

/// The final table of a past season. Seasons from before the career have team rows only.
struct ChampionshipSeasonRecord {
    void Serialise(Archive& archive);

    int year = 0;
    ChampionshipStandings standings;
};

/// A team's totals for a season from before the career.
struct SimulatedTeamResult {
    Team* team = nullptr;
    int wins = 0;
    int points = 0;
    int podiums = 0;
    int retirements = 0;
};

/// The final tables of a championship's recent seasons, oldest first.
class ChampionshipHistory {
public:
    /// Keeps a copy of the live table as this year's.
    void RecordSeason();
    /// The results are in final order.
    void AddSeason(int year, const std::vector<SimulatedTeamResult>& results);
    void PruneOldSeasons();

    const ChampionshipSeasonRecord* FindSeason(int year) const;
    const ChampionshipSeasonRecord& GetSeason(int index) const;
    int GetSeasonCount() const;
    /// Among the seasons that are still kept.
    int CountTeamTitles(const Team& team) const;

    void Serialise(Archive& archive);

    Ref<Championship> championship;

private:
    std::vector<ChampionshipSeasonRecord> seasons;
};

}  // namespace undercut
