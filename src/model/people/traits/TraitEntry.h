#pragma once

#include "model/people/traits/TraitDefinitionTable.h"

namespace undercut {

/// A trait as the game and its screens use it: its conditions, actions and texts applied to a driver.
class TraitEntry {
public:
    explicit TraitEntry(const TraitDefinition& definition) : definition(&definition) {}

    TraitId GetId() const { return definition->id; }

    bool IsEligible(const Driver& driver) const;
    /// The age is the number of races for which the driver has held the trait.
    bool ShouldLose(const Driver& driver, int age) const;
    void RunOnAdded(Driver& driver) const;
    void RunOnRace(Driver& driver) const;

    std::string GetNameText() const;
    std::string GetCategoryText() const;
    std::string GetDescriptionText(Driver& driver) const;
    /// Says how long the trait will last.
    std::string GetStatusText(Driver& driver) const;

    const TraitDefinition* definition;
};

}  // namespace undercut
