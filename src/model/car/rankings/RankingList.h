/*
 * Declares a sorted list of cars that is filled and re-measured through a caller's function, then
 * read by place, by car or by driver.
 */
#pragma once

#include <functional>
#include <vector>

#include "model/car/rankings/RankingEntry.h"

namespace undercut {

class Car;
class Championship;
class Person;
class Team;

/// Every car of a championship, in order of one measure.
class RankingList {
public:
    using Measure = std::function<float(const Car&)>;

    void Build(const Championship& championship, const Measure& measure);
    void RefreshValues(const Measure& measure);
    void SetValue(int teamId, int carIndex, float value);

    const std::vector<RankingEntry>& GetEntries() const { return entries; }
    int GetCount() const { return static_cast<int>(entries.size()); }
    /// Null out of range.
    const RankingEntry* GetEntry(int index) const;
    Rank GetRank(const Team& team, int carIndex) const;
    Rank GetRankForDriver(const Person& driver) const;

private:
    // Best first after every change. Build and the sorts move entries, so don't hold a GetEntry
    // pointer across them.
    std::vector<RankingEntry> entries;
};

}  // namespace undercut
