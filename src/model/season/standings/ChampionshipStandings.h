#pragma once

#include <memory>
#include <vector>

#include "model/season/standings/ChampionshipStandingsEntry.h"

namespace undercut {

/// The drivers' and the teams' table of one season of a championship.
class ChampionshipStandings {
public:
    using Entries = std::vector<std::unique_ptr<ChampionshipStandingsEntry>>;

    /// Does nothing for a subject that has a row; a returning driver gets the old row back.
    void AddEntry(Driver& driver);
    void AddEntry(Team& team);
    void RemoveEntry(const Driver& driver);
    void RemoveEntry(const Team& team);
    /// Repairs, with an error in the log, a seated driver's missing row.
    void EnsureDriverEntries();

    /// Null without a row. A driver's inactive row counts.
    ChampionshipStandingsEntry* FindEntry(const Driver& driver) const;
    ChampionshipStandingsEntry* FindEntry(const Team& team) const;
    ChampionshipStandingsEntry* FindInactiveDriverEntry(const Driver& driver) const;
    bool IsInactive(const ChampionshipStandingsEntry& entry) const;

    // The rows, in standings order after a sort.
    const Entries& GetDriverEntries() const { return driverEntries; }
    const Entries& GetTeamEntries() const { return teamEntries; }
    /// The driver rows after dropping those who have left without a point.
    const Entries& GetSortedDriverEntries();
    ChampionshipStandingsEntry& GetDriverEntry(int index) const;
    ChampionshipStandingsEntry& GetTeamEntry(int index) const;
    int GetDriverEntryCount() const;
    int GetTeamEntryCount() const;
    int GetInactiveDriverCount() const;
    /// Whether any team has scored: before that, the order of the rows is no ranking.
    bool HasPoints() const;
    std::vector<std::shared_ptr<Driver>> GetDrivers() const;
    std::vector<Team*> GetTeamsInOrder() const;
    /// A rival of the player's; null when there is none.
    ChampionshipStandingsEntry* GetRandomDriverEntry() const;
    ChampionshipStandingsEntry* GetRandomTeamEntry() const;

    void Sort();
    /// Counts a race for every team and ranks the teams by what they made of it.
    void RankTeamsAtEvent(int event);
    void CarryPointsForward();
    /// Starts a new season with the same drivers and teams.
    void Reset();
    void Clear();
    /// An independent copy without the inactive rows.
    ChampionshipStandings Clone() const;

    void Serialise(Archive& archive);

    Ref<Championship> championship;

private:
    ChampionshipStandingsEntry& AppendEntry(Entries& entries);
    void DeactivateIdleDrivers();

    Entries driverEntries;
    Entries teamEntries;
    Entries inactiveDriverEntries;
};

}  // namespace undercut
