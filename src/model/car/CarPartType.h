#pragma once

#include <array>

namespace undercut {

enum class CarPartType {
    None = -1,
    Brakes = 0,
    Engine = 1,
    Suspension = 2,
    Gearbox = 3,
    RearWing = 4,
    FrontWing = 5,
};

inline constexpr int kCarPartTypeCount = 6;
inline constexpr std::array kCarPartTypes = {CarPartType::Brakes,  CarPartType::Engine,   CarPartType::Suspension,
                                             CarPartType::Gearbox, CarPartType::RearWing, CarPartType::FrontWing};

/// What a part is good for. The values are also the order in which parts are shown.
enum class PerformanceKind {
    TopSpeed = 0,
    Acceleration = 1,
    Braking = 2,
    LowSpeedCorners = 3,
    MediumSpeedCorners = 4,
    HighSpeedCorners = 5,
};

inline constexpr int kPerformanceKindCount = 6;

/// The three qualities of a chassis that design points raise. Each leads to three `CarUnlock`s.
enum class ChassisStat { Efficiency = 0, Power = 1, Control = 2 };

inline constexpr int kChassisStatCount = 3;
inline constexpr std::array kChassisStats = {ChassisStat::Efficiency, ChassisStat::Power, ChassisStat::Control};

/// The race features that a player's car earns through its chassis stats, three for each stat.
enum class CarUnlock {
    WetWeatherHero = 0,
    FuelSaver = 1,
    FreeFirstLap = 2,   ///< The first lap of a race uses no fuel.
    QuickSlowLaps = 3,  ///< Loses less time when running at reduced pace.
    FastPitStops = 4,
    SuperOvertake = 5,
    CrashProof = 6,
    QualifyingLegend = 7,
    SuperAttack = 8,
};

inline constexpr int kCarUnlockCount = 9;

// The text keys of their names.
const char* TextKeyOf(CarPartType type);
const char* TextKeyOf(PerformanceKind kind);
const char* TextKeyOf(ChassisStat stat);

}  // namespace undercut
