#pragma once

#include <algorithm>
#include <vector>

namespace undercut {

/// A place in a ranking; position 0 means unranked.
struct Rank {
    bool operator==(const Rank&) const = default;

    int position = 0;
    bool tied = false;
};

/// One car's line in a ranking.
struct RankingEntry {
    int teamId = -1;
    int carIndex = -1;
    int position = -1;  // 1-based.
    bool tied = false;
    float value = 0.0f;
};

/// Numbers entries that are sorted best first. Only the lead can be shared: 10, 10, 8, 8 gives 1, 1, 2, 3.
template <typename Entry>
void AssignPlaces(std::vector<Entry>& entries) {
    int place = 1;
    for (Entry& entry : entries) {
        const bool leads = entry.value == entries.front().value;
        entry.position = leads ? place : ++place;
        entry.tied = leads && entries.size() > 1 && entries[1].value == entry.value;
    }
}

/// Sorts entries by value, highest first, and numbers them.
template <typename Entry>
void SortAndAssignPlaces(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
    AssignPlaces(entries);
}

}  // namespace undercut
