#pragma once

#include <array>

#include "model/car/CarPartType.h"
#include "model/car/rankings/RankingList.h"

namespace undercut {

/// For each type of part, a championship's cars in order of that part's level.
class PartRanking {
public:
    void Build(const Championship& championship);
    /// Reads every level again from the cars.
    void Refresh();
    /// Ignores a team of another championship.
    void UpdateCarPart(const Team& team, int carIndex, int level, CarPartType type);

    int GetEntryCount(CarPartType type) const;
    /// Null out of range.
    const RankingEntry* GetEntry(int index, CarPartType type) const;
    Rank GetRank(const Team& team, int carIndex, CarPartType type) const;
    Rank GetRankForDriver(const Person& driver, CarPartType type) const;
    const RankingList& GetList(CarPartType type) const;

private:
    std::array<RankingList, kCarPartTypeCount> lists;
};

}  // namespace undercut
