#pragma once

namespace undercut {

/// The buildings of the upgrade tree, in three tiers of eight.
enum class UpgradeId {
    // The factory.
    DesignStudio = 0,        ///< Design brakes.
    ShakerRig = 1,           ///< Design suspension.
    ProjectOffice = 2,       ///< Appoint a lead designer.
    GearboxRig = 3,          ///< Design gearboxes.
    WindTunnel = 4,          ///< Design rear wings.
    CompositesShop = 5,      ///< Design front wings.
    EngineDyno = 6,          ///< Design engines.
    PrecisionMachining = 7,  ///< Designed parts gain 25 level and condition.

    // The business.
    MarketingOffice = 8,    ///< Sponsor appeal +1.
    ChassisWorkshop = 9,    ///< Efficiency and power +2.
    HospitalitySuite = 10,  ///< Opens the locked sponsor slot.
    PurchasingOffice = 11,  ///< Parts cost a quarter less.
    SupplierNetwork = 12,   ///< A fifth part on offer at every race.
    TeamShop = 13,          ///< Income at every race.
    MediaCentre = 14,       ///< Sponsor appeal +2.
    VisitorCentre = 15,     ///< More income at every race.

    // The drivers.
    KartTrack = 16,           ///< Attribute 4 +1.
    TelemetryCentre = 17,     ///< Control +2.
    WeatherStation = 18,      ///< A longer forecast.
    SportsScienceLab = 19,    ///< Raises the drivers' potential.
    ReactionGym = 20,         ///< Attribute 2 +1.
    CoachingStaff = 21,       ///< Drivers develop half as fast again.
    DriverSimulator = 22,     ///< Every attribute +2.
    InductionProgramme = 23,  ///< New signings arrive with more room to develop.

    None = 24,  ///< As a requirement: always met.
};

inline constexpr int kUpgradeCount = 24;
inline constexpr int kUpgradeTierCount = 3;
inline constexpr int kUpgradesPerTier = 8;

}  // namespace undercut
