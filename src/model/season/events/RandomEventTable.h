#pragma once

#include <memory>
#include <vector>

#include "model/season/events/RandomEventDefinition.h"

namespace undercut {

/// The fifty random events. Saved games refer to them by index.
class RandomEventTable {
public:
    RandomEventTable();

    int GetCount() const;
    RandomEventDefinition& GetDefinition(int index) const;
    RandomEventDefinition& GetRandomDefinition() const;

private:
    std::vector<std::unique_ptr<RandomEventDefinition>> definitions;
};

}  // namespace undercut
