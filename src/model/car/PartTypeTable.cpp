/*
 * Looks up a part type's price factor and design time in one fixed table, then scales two base
 * amounts by the factor. Prices follow the tier of the player's championship, so the same type can
 * cost a different amount after a change of tier.
 */
#include "model/car/PartTypeTable.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Math.h"
#include "model/game/Game.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

struct PartTypeEntry {
    CarPartType type;
    std::array<float, kTierCount> multipliers;  // Top tier first.
    int designWeeks;
};

// Rows are found by their type, so their order is free.
constexpr std::array<PartTypeEntry, kCarPartTypeCount> kPartTypeEntries = {{
    {CarPartType::Engine, {3.0f, 2.25f, 1.5f}, 2},
    {CarPartType::Gearbox, {2.0f, 1.5f, 1.0f}, 2},
    {CarPartType::Brakes, {1.5f, 1.0f, 0.5f}, 1},
    {CarPartType::FrontWing, {2.25f, 1.5f, 0.75f}, 2},
    {CarPartType::Suspension, {1.65f, 1.25f, 0.65f}, 1},
    {CarPartType::RearWing, {1.5f, 1.0f, 0.5f}, 1},
}};

constexpr float kBaseDesignCost = 1'000'000.0f;
constexpr float kBaseScrapValue = 250'000.0f;

const PartTypeEntry* FindPartTypeEntry(CarPartType type) {
    const auto entry = std::ranges::find(kPartTypeEntries, type, &PartTypeEntry::type);
    return entry == kPartTypeEntries.end() ? nullptr : &*entry;
}

}  // namespace

float PartTypeTable::GetMultiplier(CarPartType type) {
    const PartTypeEntry* entry = FindPartTypeEntry(type);
    // The team is checked before PlayerChampionship is asked for its tier.
    if (!entry || !Game::FindPlayerTeam()) return 0.0f;
    return At(entry->multipliers, Game::PlayerChampionship().GetTier());
}

// Gives design weeks, not the championship tier that GetMultiplier uses.
int PartTypeTable::GetTier(CarPartType type) {
    const PartTypeEntry* entry = FindPartTypeEntry(type);
    return entry ? entry->designWeeks : 0;
}

Money PartTypeTable::GetDesignCost(CarPartType type) {
    return Math::RoundToInt(GetMultiplier(type) * kBaseDesignCost);
}

// An engine at 3.0 costs 3,000,000 and sells for 750,000.
Money PartTypeTable::GetScrapValue(CarPartType type) {
    return Math::RoundToInt(GetMultiplier(type) * kBaseScrapValue);
}

}  // namespace undercut
