#pragma once

#include "model/people/traits/TraitEntry.h"

namespace undercut {

/// Decides which trait a driver gains. The entries are the same in every career, so they are never saved.
class TraitManager {
public:
    /// Null for an id that no trait has. An entry lives as long as the program.
    static const TraitEntry* GetEntryById(TraitId id);
    /// A certain trait when one is due, otherwise perhaps one of the eligible ones, by weight.
    static const TraitEntry* PickTrait(const Driver& driver, TraitTrigger trigger, int minimumLevel);
    static std::string GetTraitIconName(TraitId id);
};

}  // namespace undercut
