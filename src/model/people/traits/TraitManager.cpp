/*
 * Builds one sorted list of trait entries on first use and answers every lookup and draw from it.
 * A pick walks the list, returns the first eligible trait of certain weight outright, and gathers
 * the other eligible ones for one weighted draw, made only if a chance roll has succeeded. The
 * pointers handed out lead into that static list, which is not changed after it is built.
 */
#include "model/people/traits/TraitManager.h"

#include "base/RandomUtil.h"
#include "model/database/GameConstants.h"
#include "model/people/drivers/Driver.h"

#include <fmt/format.h>

#include <algorithm>

namespace undercut {
namespace {

/// The highest level first, so that it wins among the certain traits; equal levels in reverse table order.
const std::vector<TraitEntry>& GetTraitEntries() {
    static const std::vector<TraitEntry> entries = [] {
        const auto definitions = TraitDefinitionTable::GetAll();
        std::vector<TraitEntry> sorted(definitions.rbegin(), definitions.rend());
        std::ranges::stable_sort(sorted, std::greater(),
                                 [](const TraitEntry& entry) { return entry.definition->level; });
        return sorted;
    }();
    return entries;
}

bool CanGainTrait(const Driver& driver, const TraitEntry& entry, TraitTrigger trigger, int minimumLevel) {
    const TraitDefinition& trait = *entry.definition;
    // The level bound is inclusive. IsEligible comes last, so a trait's own conditions run only
    // once the other tests have passed.
    return trait.level >= minimumLevel && trait.gainTrigger == trigger &&
           (trait.allowedOutsidePlayerTeam || driver.IsInPlayerTeam()) && !driver.traits.HasTrait(trait.id) &&
           entry.IsEligible(driver);
}

}  // namespace

const TraitEntry* TraitManager::GetEntryById(TraitId id) {
    const auto& entries = GetTraitEntries();
    const auto found = std::ranges::find(entries, id, &TraitEntry::GetId);
    return found == entries.end() ? nullptr : &*found;
}

const TraitEntry* TraitManager::PickTrait(const Driver& driver, TraitTrigger trigger, int minimumLevel) {
    // Rolled before the walk but tested after it, so a failed roll does not hold back a certain
    // trait.
    const bool inTheMood = RandomUtil::Value() < GameConstants::traitPickChance;
    std::vector<const TraitEntry*> candidates;
    int totalWeight = 0;
    for (const TraitEntry& entry : GetTraitEntries()) {
        if (!CanGainTrait(driver, entry, trigger, minimumLevel)) continue;
        if (entry.definition->weight == TraitDefinition::kCertainWeight) return &entry;
        candidates.push_back(&entry);
        totalWeight += entry.definition->weight;
    }
    if (!inTheMood) return nullptr;

    // With weights 3 and 2, a draw of 2 falls to -1 at the first candidate and picks it, while a
    // draw of 3 falls to 0 there and to -2 at the second. With no candidates the loop is skipped
    // and the result is null.
    int draw = RandomUtil::Range(0, totalWeight);
    for (const TraitEntry* candidate : candidates) {
        draw -= candidate->definition->weight;
        if (draw < 0) return candidate;
    }
    return nullptr;
}

std::string TraitManager::GetTraitIconName(TraitId id) {
    return fmt::format("Trait{}", static_cast<int>(id));
}

}  // namespace undercut
