#pragma once

#include "base/Ref.h"
#include "model/car/rankings/RankingEntry.h"

#include <array>
#include <memory>
#include <vector>

namespace undercut {

class Championship;
class Driver;
class Team;

/// The abilities of a team's two drivers.
struct DriverRankingTeamEntry {
    float GetTotal() const { return seatValues[0] + seatValues[1]; }

    int teamId = -1;
    std::array<float, 2> seatValues{};
};

/// A championship's drivers and teams, ranked by driver ability. It is derived data and is not saved.
class DriverRanking {
public:
    // Filling
    void Build(Championship& ranked);
    /// Re-reads the drivers' values; the team entries keep theirs.
    void Refresh(Championship& ranked);
    void SetDriverValue(const Team& team, int seat, float value);
    void SetTeamValues(const Team& team, float value0, float value1);
    void Sort();

    // Lookups
    /// Place 0 when there is no such entry.
    Rank GetRank(const Team& team, int seat) const;
    Rank GetRankForDriver(const Driver* driver) const;
    /// -1 when the driver is not ranked.
    int GetDriverRank(const Driver& driver) const;
    /// 0 when the team is not ranked.
    int GetTeamRank(const Team* team) const;
    std::vector<std::shared_ptr<Driver>> GetDriversInOrder();

    std::vector<RankingEntry> entries;                // Best first.
    std::vector<DriverRankingTeamEntry> teamEntries;  // Best first.

private:
    Ref<Championship> championship;
};

}  // namespace undercut
