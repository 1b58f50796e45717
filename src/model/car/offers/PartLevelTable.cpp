#include "model/car/offers/PartLevelTable.h"

#include <algorithm>
#include <array>

namespace undercut {
namespace {

constexpr std::array<PartLevelEntry, 3> kPartLevelRows = {{
    {2, 5, 3, 2, 1, 0.033f, 0.5f, 0.6f},
    {1, 5, 3, 2, 1, 0.04f, 0.5f, 0.6f},
    {0, 5, 3, 2, 1, 0.05f, 0.5f, 0.6f},
}};

// Millions, by part type: brakes, engine, suspension, gearbox, rear wing, front wing.
constexpr std::array<float, kCarPartTypeCount> kTypePriceBases = {0.6f, 2.0f, 0.7f, 1.3f, 0.6f, 0.7f};

// Levels above the player's better part at the start of the season, by grade. Every offer is an improvement on it.
constexpr std::array<GradeLevelRange, 5> kGradeLevelRanges = {{{4, 22}, {18, 42}, {36, 66}, {55, 85}, {80, 120}}};

}  // namespace

float PartLevelEntry::GetTypePriceBase(CarPartType type) const {
    return kTypePriceBases.at(static_cast<std::size_t>(type));
}

const PartLevelEntry* PartLevelTable::Find(int tier) {
    const auto row = std::ranges::find(kPartLevelRows, tier, &PartLevelEntry::tier);
    return row == kPartLevelRows.end() ? nullptr : &*row;
}

int PartLevelTable::GetGradeForGain(int gain) {
    int grade = 0;
    for (int next = 1; next < static_cast<int>(kGradeLevelRanges.size()); ++next) {
        if (gain >= GetGradeRange(next).min) grade = next;
    }
    return grade;
}

GradeLevelRange PartLevelTable::GetGradeRange(int grade) {
    return kGradeLevelRanges.at(static_cast<std::size_t>(grade));
}

}  // namespace undercut
