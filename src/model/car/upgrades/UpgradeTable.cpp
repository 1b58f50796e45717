/*
 * Holds the upgrade tree as constant rows and answers questions about it. Each item stores its
 * parent and its row; the price and building time come from the row, the tier from the id, and the
 * children from a search for items that name it as parent. Both lookup arrays are indexed by enum
 * value, so the order of their entries is part of the data.
 */
#include "model/car/upgrades/UpgradeTable.h"

#include <fmt/format.h>

namespace undercut {
namespace {

struct UpgradeRowTerms {
    Money cost;
    int weeks;
};

// Indexed by row - 1: row 3 costs 10,000,000 and takes 6 weeks.
constexpr std::array<UpgradeRowTerms, 4> kUpgradeRowTerms = {
    {{1'000'000, 2}, {4'000'000, 4}, {10'000'000, 6}, {20'000'000, 8}}};

// Must stay in UpgradeId order, because GetItem uses the id as index. Every parent lies in the
// same tier as its child, and each tier has one root, marked None.
constexpr std::array<UpgradeItem, kUpgradeCount> kUpgradeItems = {{
    {UpgradeId::DesignStudio, "DesignStudio", 1, UpgradeId::None},
    {UpgradeId::ShakerRig, "ShakerRig", 2, UpgradeId::ProjectOffice},
    {UpgradeId::ProjectOffice, "ProjectOffice", 2, UpgradeId::DesignStudio},
    {UpgradeId::GearboxRig, "GearboxRig", 3, UpgradeId::CompositesShop},
    {UpgradeId::WindTunnel, "WindTunnel", 3, UpgradeId::ProjectOffice},
    {UpgradeId::CompositesShop, "CompositesShop", 3, UpgradeId::WindTunnel},
    {UpgradeId::EngineDyno, "EngineDyno", 4, UpgradeId::WindTunnel},
    {UpgradeId::PrecisionMachining, "PrecisionMachining", 4, UpgradeId::EngineDyno},
    {UpgradeId::MarketingOffice, "MarketingOffice", 1, UpgradeId::None},
    {UpgradeId::ChassisWorkshop, "ChassisWorkshop", 2, UpgradeId::HospitalitySuite},
    {UpgradeId::HospitalitySuite, "HospitalitySuite", 2, UpgradeId::MarketingOffice},
    {UpgradeId::PurchasingOffice, "PurchasingOffice", 3, UpgradeId::MediaCentre},
    {UpgradeId::SupplierNetwork, "SupplierNetwork", 1, UpgradeId::MarketingOffice},
    {UpgradeId::TeamShop, "TeamShop", 2, UpgradeId::HospitalitySuite},
    {UpgradeId::MediaCentre, "MediaCentre", 3, UpgradeId::HospitalitySuite},
    {UpgradeId::VisitorCentre, "VisitorCentre", 4, UpgradeId::PurchasingOffice},
    {UpgradeId::KartTrack, "KartTrack", 1, UpgradeId::None},
    {UpgradeId::TelemetryCentre, "TelemetryCentre", 2, UpgradeId::CoachingStaff},
    {UpgradeId::WeatherStation, "WeatherStation", 3, UpgradeId::CoachingStaff},
    {UpgradeId::SportsScienceLab, "SportsScienceLab", 4, UpgradeId::WeatherStation},
    {UpgradeId::ReactionGym, "ReactionGym", 1, UpgradeId::KartTrack},
    {UpgradeId::CoachingStaff, "CoachingStaff", 2, UpgradeId::KartTrack},
    {UpgradeId::DriverSimulator, "DriverSimulator", 4, UpgradeId::SportsScienceLab},
    {UpgradeId::InductionProgramme, "InductionProgramme", 3, UpgradeId::WeatherStation},
}};

// By part type.
constexpr std::array<UpgradeId, kCarPartTypeCount> kDesignRequirements = {
    UpgradeId::DesignStudio, UpgradeId::EngineDyno, UpgradeId::ShakerRig,
    UpgradeId::GearboxRig,   UpgradeId::WindTunnel, UpgradeId::CompositesShop};

}  // namespace

int UpgradeItem::GetTier() const {
    // Whole-number division by 8: EngineDyno, 6, is in tier 0 and PurchasingOffice, 11, in tier 1.
    return static_cast<int>(id) / kUpgradesPerTier;
}

Money UpgradeItem::GetCost() const {
    // Row 0 would wrap to a huge index, and at() would throw.
    return kUpgradeRowTerms.at(static_cast<std::size_t>(row - 1)).cost;
}

int UpgradeItem::GetDurationWeeks() const {
    return kUpgradeRowTerms.at(static_cast<std::size_t>(row - 1)).weeks;
}

std::string UpgradeItem::GetTierKey() const {
    return fmt::format("Upgrades.Tier.{}", GetTier());
}

std::string UpgradeItem::GetNameKey() const {
    return fmt::format("Upgrade.{}.Name", name);
}

std::string UpgradeItem::GetDescriptionKey() const {
    return fmt::format("Upgrade.{}.Description", name);
}

// Finds direct children only, in id order: ProjectOffice gives ShakerRig and WindTunnel. An
// upgrade at the end of a branch, such as VisitorCentre, gives an empty list.
std::vector<UpgradeId> UpgradeItem::GetUnlocks() const {
    std::vector<UpgradeId> unlocks;
    for (const UpgradeItem& item : kUpgradeItems) {
        if (item.unlockedBy == id) {
            unlocks.push_back(item.id);
        }
    }
    return unlocks;
}

std::span<const UpgradeItem> UpgradeTable::GetItems() {
    return kUpgradeItems;
}

const UpgradeItem& UpgradeTable::GetItem(UpgradeId id) {
    return kUpgradeItems.at(static_cast<std::size_t>(id));
}

UpgradeId UpgradeTable::GetDesignRequirement(CarPartType type) {
    // The array follows the numbering of CarPartType, so a new or moved part type needs its entry
    // here to match.
    return kDesignRequirements.at(static_cast<std::size_t>(type));
}

}  // namespace undercut
