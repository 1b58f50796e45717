/*
 * Keeps the final tables of past seasons: RecordSeason copies the live table, AddSeason builds one
 * from simulated team totals, and PruneOldSeasons drops those too old to keep. The copy has to be
 * taken before the live table is reset for a new season, since the reset blanks its results. Row
 * order carries the ranking, so the first team row of a kept table counts as its champion.
 */
#include "model/season/standings/ChampionshipHistory.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/season/championship/Championship.h"

namespace undercut {

void ChampionshipSeasonRecord::Serialise(Archive& archive) {
    archive("year", year)("standings", standings);
}

void ChampionshipHistory::RecordSeason() {
    seasons.push_back({Game::Current().clock->GetYear(), championship->standings.Clone()});
}

void ChampionshipHistory::AddSeason(int year, const std::vector<SimulatedTeamResult>& results) {
    ChampionshipSeasonRecord& season = seasons.emplace_back();
    season.year = year;
    // Set before the first AddEntry, which sizes a row's event records by this championship's
    // calendar.
    season.standings.championship = championship;

    int position = 0;
    for (const SimulatedTeamResult& result : results) {
        // A new team's row goes to the end, so position finds it as long as no team appears twice
        // in the results.
        season.standings.AddEntry(*result.team);
        ChampionshipStandingsEntry& row = season.standings.GetTeamEntry(position);
        row.wins = result.wins;
        row.podiums = result.podiums;
        row.retirements = result.retirements;
        row.AddPoints(result.points);
        row.SetPosition(++position);
    }
}

void ChampionshipHistory::PruneOldSeasons() {
    // If historyYears were 10, pruning in 2030 would keep 2020 and drop 2019.
    const int oldestKept = Game::Current().clock->GetYear() - GameConstants::historyYears;
    std::erase_if(seasons, [oldestKept](const auto& season) { return season.year < oldestKept; });
}

const ChampionshipSeasonRecord* ChampionshipHistory::FindSeason(int year) const {
    const auto found = std::ranges::find(seasons, year, &ChampionshipSeasonRecord::year);
    return found == seasons.end() ? nullptr : &*found;
}

const ChampionshipSeasonRecord& ChampionshipHistory::GetSeason(int index) const {
    return At(seasons, index);
}
int ChampionshipHistory::GetSeasonCount() const {
    return Count(seasons);
}

int ChampionshipHistory::CountTeamTitles(const Team& team) const {
    return static_cast<int>(std::ranges::count_if(seasons, [&](const ChampionshipSeasonRecord& season) {
        return season.standings.GetTeamEntry(0).team == &team;
    }));
}

void ChampionshipHistory::Serialise(Archive& archive) {
    archive("championship", championship)("seasons", seasons);
}

}  // namespace undercut
