#pragma once

#include "model/race/tyres/TyreTypes.h"

#include <vector>

// The records of the tuning document. Fields are named after its elements, and an element that the document leaves out
// keeps the value given here. A "time cost" is in seconds per lap, except those of the pit stop, which are seconds.

namespace undercut {

/// Race distances for the three game lengths.
struct RaceLengthSettings {
    float ShortRaceLengthInMiles = 50;
    float MediumRaceLengthInMiles = 80;
    float LongRaceLengthInMiles = 140;
    int ShortRaceLengthShortSessionRulesLapDelta = -2;
    int ShortRaceLengthLongSessionRulesLapDelta = 2;
    int MediumRaceLengthShortSessionRulesLapDelta = -5;
    int MediumRaceLengthLongSessionRulesLapDelta = 5;
    int LongRaceLengthShortSessionRulesLapDelta = -5;
    int LongRaceLengthLongSessionRulesLapDelta = 5;
};

/// The reference car, from which every car's performance is derived.
struct CarStatsSettings {
    bool isActive = true;  // When false, parts do not matter and every car is the reference car.
    float TopSpeedMph = 250;
    float Acceleration = 15;
    float Braking = 40;
    float LowSpeedCorners = 250;
    float MediumSpeedCorners = 15;
    float HighSpeedCorners = 40;
    float MinPerformanceTimeCost = 0;  // Between the weakest possible car and the reference.
    float TopSpeedPerformanceScalar = 1;
    float AccelerationPerformanceScalar = 1;
    float BrakingPerformanceScalar = 1;
    float CorneringPerformanceScalar = 1;
    float Tier2TimeCost = 0;
    float Tier3TimeCost = 0;
    float WetWeatherHero = 0;  // Paid by every car; an unlock waives it on a wet track.
    float QualiLegend = 0;     // Paid by every car; an unlock waives it in qualifying.
};

/// A compound's time cost under each kind of sky.
struct WeatherTyrePerformanceSettings {
    float Clear = 0;
    float Cloudy = 0;
    float Overcast = 0;
    float Stormy = 0;
};

/// How one compound behaves when worn out or in the wrong conditions.
struct TyreCompoundSettings {
    float CliffCondition = 0.1f;
    float CliffConditionTimeCost = 30;
    float WrongTreadForWaterLevelTimeCost = 30;
    float TemperatureIncreaseTimeInMinutes = 10;
    float TemperatureDecreaseTimeInMinutes = 10;
    int WeatherTemperatureGainStart = 22;
    int WeatherTemperatureLossStart = 21;
    float WeatherMinTempDeltaPerMinute = 0.02f;
    float WeatherUnitChangePerDegreePerMinute = 0.01f;
    WeatherTyrePerformanceSettings WeatherTyrePerformance;
};

/// The water levels (0 to 1) in which each tread works fully, and the compounds.
struct TyreSettings {
    /// An unknown compound gets the first record.
    const TyreCompoundSettings& GetCompound(TyreCompoundType compound) const;

    bool isActive = true;
    float MinSlickTreadSurfaceWaterRange = 0;
    float MaxSlickTreadSurfaceWaterRange = 0.2f;
    float MinLightTreadSurfaceWaterRange = 0.15f;
    float MaxLightTreadSurfaceWaterRange = 0.9f;
    float MinHeavyTreadSurfaceWaterRange = 0.8f;
    float MaxHeavyTreadSurfaceWaterRange = 1;
    float MinMaxWeatherTemperatureRateChangeClamp = 0.1f;
    TyreCompoundSettings UltraSofts, SuperSofts, Softs, Mediums, Hards, Inters, Wets;
};

/// The battery, which the cars of these championships do not carry.
struct EnergyRecoverySystemSettings {
    float SmallBatterySize = 0;
    float LargeBatterySize = 0;
    float HarvestModeRate = 0;
    float PowerModeRate = 0;
    float PowerModeTimeCostGain = 0;
    float HybridModeFuelSave = 0;
    float HybridModeRate = 0;
    float PowerModeChangeCooldown = 0;
    float HybridModeChangeCooldown = 0;
    float HarvestModeChangeCooldown = 0;
};

/// The switch that every time cost has.
struct TimeCostSettingsBase {
    bool isActive = true;
};

struct BonusesSettings : TimeCostSettingsBase {
    float LowFuelBurnRateBonus = 0.95f;
    float HighFuelBurnRateBonus = 1.05f;
    float SessionBonusTotalTimeCost = 1;
    float SessionBonusTimeCostReduction = 0.1f;
    float MechanicBonusTyreWearRate = 0.9f;
};

struct CarConditionSettings : TimeCostSettingsBase {
    float CarFailureTimeCost = 0;
    float BrakeFailureTimeCost = 0;
    float EngineFailureTimeCost = 0;
    float FrontWingFailureTimeCost = 0;
    float GearboxFailureTimeCost = 0;
    float RearWingFailureTimeCost = 0;
    float SuspensionFailureTimeCost = 0;
};

struct CriticalCarPartSettings : TimeCostSettingsBase {
    std::vector<float> CriticalPartTimeCosts = std::vector<float>(20);  // By the part's rank, the best first.
};

struct DriverFormSettings : TimeCostSettingsBase {
    float MaxQualifyingDriverFormTimeCost = 0;
    float MaxRaceDriverFormTimeCost = 0;
};

struct DriverPerformanceSettings : TimeCostSettingsBase {
    float MaxDriverTimeCostWithDriverAidsOn = 0;
    float MaxDriverTimeCostWithDriverAidsOff = 0;
};

/// Each driving style's share of full pace and its rate of tyre wear.
struct DrivingStyleSettings : TimeCostSettingsBase {
    float MaxDrivingStyleTimeCost = 1;
    float SuperAttackPerformance = 1;
    float SuperAttackTyreWearRate = 1.2f;
    float AttackPerformance = 0.75f;
    float AttackTyreWearRate = 1.1f;
    float NeutralPerformance = 0.5f;
    float NeutralTyreWearRate = 1;
    float ConservePerformance = 0.25f;
    float ConserveTyreWearRate = 0.9f;
    float BackUpPerformance = 0;
    float BackUpTyreWearRate = 0.8f;
};

/// Each engine mode's share of full pace and its burn rate, and what fuel and the lack of it cost.
struct FuelSettings : TimeCostSettingsBase {
    float MaxEngineModeTimeCost = 1;
    float OutOfFuelTimeCost = 30;
    float TimeCostPerLapOfFuel = 0.3f;
    float SuperOvertakePerformance = 1;
    float SuperOvertakeBurnRate = 1.2f;
    float OvertakeBurnRate = 1.5f;
    float OvertakePerformance = 1;
    float HighBurnRate = 1.25f;
    float HighPerformance = 0.75f;
    float MediumBurnRate = 0.85f;
    float MediumPerformance = 0.5f;
    float LowBurnRate = 0.5f;
    float LowPerformance = 0;
};

/// Its switch turns the cost of a wet track on and off.
struct LapSettings : TimeCostSettingsBase {
    float Tier1TimeCost = 0;
    float Tier2TimeCost = 0;
    float Tier3TimeCost = 0;
};

/// The cost of a poor set-up, and how long the work of a pit stop takes.
struct SetupSettings : TimeCostSettingsBase {
    float MaxSetupTimeCost = 2;
    float BonusPerfectSetupTime = 1;
    float SafePitstopStrategyTimeCost = 4;
    float BalancedPitstopStrategyTimeCost = 2;
    float FastPitstopStrategyTimeCost = 0;
    float PitstopTimeCostPerLapOfFuel = 0.7f;
    float PitstopTyreChangeTimeCost = 3;
    float SetupChangeTimeCost = 5;
    float TrimChangeTimeCost = 10;
    float PitstopRepairCarTimeCost = 3;
    float BasePitstopTimeCost = 3;
    float AeroChangesTimeCost = 3;
    float GearRatioChangesTimeCost = 3;
    float PitstopVariationMin = 3;
    float PitstopVariationMax = 3;
    float PitstopMistakeMin = 3;
    float PitstopMistakeMax = 3;
};

struct TemperatureOptimisationSettings : TimeCostSettingsBase {
    float MaxTemperatureOptimisationTimeCost = 0.5f;
};

struct TrackExpertSettings : TimeCostSettingsBase {
    float MaxTrackExpertTimeCost = 0.4f;
};

struct TrackWaterSettings : TimeCostSettingsBase {
    float MaxWetTrackTimeCost = 12;
};

/// The settings of all of a car's time costs.
struct TimeCostSettingsSet : TimeCostSettingsBase {
    BonusesSettings Bonuses;
    CarConditionSettings CarCondition;
    CriticalCarPartSettings CriticalCarPart;
    DriverFormSettings DriverForm;
    DriverPerformanceSettings DriverPerformance;
    DrivingStyleSettings DrivingStyle;
    FuelSettings Fuel;
    LapSettings Lap;
    SetupSettings Setup;
    TemperatureOptimisationSettings TemperatureOptimisation;
    TrackExpertSettings TrackExpert;
    TrackWaterSettings TrackWater;
};

struct EngineerPerformanceSettings : TimeCostSettingsBase {
    float TotalEngineerTimeCost = 0;
};

/// What the chassis does for tyre life and fuel burn; a car at a neutral rating (0 to 1) gains and loses nothing.
struct CarChassisSettings {
    int TyreWearLapCountIncrease = 1;
    int TyreWearLapCountDecrease = 1;
    int TyreHeatingTimeBonusInMinutes = 2;
    float FuelEfficiencyChassisStatNegativeImpact = 1.25f;
    float FuelEfficiencyChassisStatPositiveImpact = 0.75f;
    float NeutralFuelRatingInChampionship = 0.2f;
    float NeutralTyreRatingInChampionship = 0.2f;
};

/// The three wear phases of one tyre option, and what lengthens and shortens them.
struct TyreOptionSettings {
    int GetLapCount() const { return HighPerformanceLapCount + MediumPerformanceLapCount + LowPerformanceLapCount; }

    int HighPerformanceLapCount = 0;
    float HighPerformanceTimeCost = 0;
    int MediumPerformanceLapCount = 0;
    float MediumPerformanceTimeCost = 0;
    int LowPerformanceLapCount = 0;
    float LowPerformanceTimeCost = 0;
    int DriverSmoothnessLapCountIncrease = 1;
    int DriverSmoothnessLapCountDecrease = 1;
    float CircuitHighTyreWearLapCountDecrease = 1;  // Multiplies the tyre's life.
    float CircuitLowTyreWearLapCountIncrease = 1;   // Multiplies the tyre's life.
};

/// All the tuning that depends on the length of the game's races.
struct GameLengthSettings {
    /// An unknown option gets the first record.
    const TyreOptionSettings& GetTyreOption(TyreOption option) const;

    EnergyRecoverySystemSettings EnergyRecoverySystem;
    TimeCostSettingsSet CarPerformance;
    EngineerPerformanceSettings EngineerPerformance;
    CarChassisSettings CarChassis;
    TyreOptionSettings FirstOptionTyres, SecondOptionTyres, ThirdOptionTyres, IntermediatesTyres, WetTyres;
};

}  // namespace undercut
