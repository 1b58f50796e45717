#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/Money.h"
#include "model/car/CarPartType.h"
#include "model/car/upgrades/UpgradeId.h"

namespace undercut {

/// One upgrade's place in the tree. Its price and building time follow from its row.
struct UpgradeItem {
    int GetTier() const;
    Money GetCost() const;
    int GetDurationWeeks() const;
    std::string GetTierKey() const;
    std::string GetNameKey() const;
    std::string GetDescriptionKey() const;
    /// The upgrades that become available when this one is built.
    std::vector<UpgradeId> GetUnlocks() const;

    UpgradeId id;
    const char* name;
    int row;  // 1 to 4.
    UpgradeId unlockedBy;
};

/// The upgrade tree.
class UpgradeTable {
public:
    static std::span<const UpgradeItem> GetItems();
    /// Throws for `UpgradeId::None`.
    static const UpgradeItem& GetItem(UpgradeId id);
    /// The upgrade without which a type of part cannot be designed.
    static UpgradeId GetDesignRequirement(CarPartType type);
};

}  // namespace undercut
