/*
 * Turns the XML of a tuning document into a DesignData by walking the element tree and the
 * settings structs side by side. For each struct a ReadFields overload pairs element names with
 * fields, and ElementReader picks the conversion from the field's type, going one level deeper
 * when the field is itself a struct. Elements are taken out of the tree as they are read, and
 * whatever remains when a struct or list is finished is an error. A missing element is not an
 * error and leaves its field as it was.
 */
#include "model/race/tuning/DesignData.h"
#include "model/race/tuning/TuningDocument.h"

namespace undercut {

namespace {

/// Reads the children of one element. Each is removed once read, so that a misspelt one is noticed.
class ElementReader {
public:
    ElementReader(const TuningDocument& source, pugi::xml_node node) : document(source), element(node) {}

    /// Leaves the field alone when the child is missing.
    template <class Field>
    void Read(const char* name, Field& field) {
        // `child` finds the first direct child of that name, and a null node counts as false. A
        // second child of the same name is therefore never read and stays behind for
        // RejectLeftovers to report.
        if (const pugi::xml_node child = element.child(name)) {
            // The nested reader checks its own leftovers before it returns, so an element is
            // complete by the time it is removed. The removal has to come last, because it
            // destroys the node that `child` refers to.
            ElementReader(document, child).ReadInto(field);
            element.remove_child(child);
        }
    }

    // The element goes along with its text so that a number that cannot be parsed can be reported
    // with its place in the document.
    void ReadInto(float& value) { value = document.ParseFloat(element, element.child_value()); }
    void ReadInto(int& value) { value = document.ParseInt(element, element.child_value()); }

    void ReadInto(std::vector<float>& costs) {
        // The old contents go only when the list element is present, so a document without it
        // keeps the previous list, while an empty list element leaves an empty one.
        costs.clear();
        while (element.child("TimeCostForRank")) Read("TimeCostForRank", costs.emplace_back());
        // Read removes the element it has read, which is what ends the loop above. Values keep
        // their order in the document: elements of 0.1, 0.2 and 0.5 give index 0 the 0.1 and index
        // 2 the 0.5.
        RejectLeftovers();
    }

    // Takes any field that is not a float, an int or a list of floats. ReadFields is looked up
    // when the template is instantiated, through the namespace of ElementReader. The overloads may
    // therefore stand below the class, but must stay in this namespace to be found. A new settings
    // type needs an overload of its own, or the code does not compile.
    template <class Settings>
    void ReadInto(Settings& settings) {
        // The test is made at compile time, so a struct takes part simply by having a member
        // called `isActive`. For a struct without one the attribute is not looked at.
        if constexpr (requires { settings.isActive; }) ReadIsActive(settings.isActive);
        ReadFields(*this, settings);
        RejectLeftovers();
    }

private:
    void ReadIsActive(bool& isActive) const {
        // An element without the attribute counts as active. The comparison is exact, so "True"
        // and "1" are refused just like any other text.
        const std::string_view value = element.attribute("isActive").as_string("true");
        if (value != "true" && value != "false") document.Fail(element, "isActive must be true or false");
        isActive = value == "true";
    }

    void RejectLeftovers() const {
        // What is still here was either not asked for by ReadFields or came a second time. Only
        // the first such node is reported, since the failure ends the load.
        if (const pugi::xml_node child = element.first_child()) document.Fail(child, "unknown or repeated element");
    }

    // Held by reference, so the document has to outlive each reader made from it.
    const TuningDocument& document;
    // A handle into the document's own tree and not a copy. Reading therefore uses the tree up,
    // and a second pass over the same document would find the elements gone.
    pugi::xml_node element;
};

// Stores the three lengths in miles that GetRaceLengthMiles hands out and that GetLapCount divides
// by the length of the circuit. They are set apart from the ShortGameLength, MediumGameLength and
// LongGameLength sections, so a change to a game length's race distance belongs here.
void ReadFields(ElementReader& reader, RaceLengthSettings& settings) {
    reader.Read("ShortRaceLengthInMiles", settings.ShortRaceLengthInMiles);
    reader.Read("MediumRaceLengthInMiles", settings.MediumRaceLengthInMiles);
    reader.Read("LongRaceLengthInMiles", settings.LongRaceLengthInMiles);
    reader.Read("ShortRaceLengthShortSessionRulesLapDelta", settings.ShortRaceLengthShortSessionRulesLapDelta);
    reader.Read("ShortRaceLengthLongSessionRulesLapDelta", settings.ShortRaceLengthLongSessionRulesLapDelta);
    reader.Read("MediumRaceLengthShortSessionRulesLapDelta", settings.MediumRaceLengthShortSessionRulesLapDelta);
    reader.Read("MediumRaceLengthLongSessionRulesLapDelta", settings.MediumRaceLengthLongSessionRulesLapDelta);
    reader.Read("LongRaceLengthShortSessionRulesLapDelta", settings.LongRaceLengthShortSessionRulesLapDelta);
    reader.Read("LongRaceLengthLongSessionRulesLapDelta", settings.LongRaceLengthLongSessionRulesLapDelta);
}

// Numbers are stored exactly as written, with no conversion of units. A TopSpeedMph of 200 stays
// 200 in the struct, whereas SpeedProfile works in metres per second, so the conversion has to
// happen between the two.
void ReadFields(ElementReader& reader, CarStatsSettings& settings) {
    reader.Read("TopSpeedMph", settings.TopSpeedMph);
    reader.Read("Acceleration", settings.Acceleration);
    reader.Read("Braking", settings.Braking);
    reader.Read("LowSpeedCorners", settings.LowSpeedCorners);
    reader.Read("MediumSpeedCorners", settings.MediumSpeedCorners);
    reader.Read("HighSpeedCorners", settings.HighSpeedCorners);
    reader.Read("MinPerformanceTimeCost", settings.MinPerformanceTimeCost);
    reader.Read("TopSpeedPerformanceScalar", settings.TopSpeedPerformanceScalar);
    reader.Read("AccelerationPerformanceScalar", settings.AccelerationPerformanceScalar);
    reader.Read("BrakingPerformanceScalar", settings.BrakingPerformanceScalar);
    reader.Read("CorneringPerformanceScalar", settings.CorneringPerformanceScalar);
    reader.Read("Tier2TimeCost", settings.Tier2TimeCost);
    reader.Read("Tier3TimeCost", settings.Tier3TimeCost);
    reader.Read("WetWeatherHero", settings.WetWeatherHero);
    reader.Read("QualiLegend", settings.QualiLegend);
}

// The four names are the full set for this element. A fifth kind of weather in the document would
// stop the load as an unknown element until it has a field and a line here.
void ReadFields(ElementReader& reader, WeatherTyrePerformanceSettings& settings) {
    reader.Read("Clear", settings.Clear);
    reader.Read("Cloudy", settings.Cloudy);
    reader.Read("Overcast", settings.Overcast);
    reader.Read("Stormy", settings.Stormy);
}

void ReadFields(ElementReader& reader, TyreCompoundSettings& settings) {
    reader.Read("CliffCondition", settings.CliffCondition);
    reader.Read("CliffConditionTimeCost", settings.CliffConditionTimeCost);
    reader.Read("WrongTreadForWaterLevelTimeCost", settings.WrongTreadForWaterLevelTimeCost);
    reader.Read("TemperatureIncreaseTimeInMinutes", settings.TemperatureIncreaseTimeInMinutes);
    reader.Read("TemperatureDecreaseTimeInMinutes", settings.TemperatureDecreaseTimeInMinutes);
    reader.Read("WeatherTemperatureGainStart", settings.WeatherTemperatureGainStart);
    reader.Read("WeatherTemperatureLossStart", settings.WeatherTemperatureLossStart);
    reader.Read("WeatherMinTempDeltaPerMinute", settings.WeatherMinTempDeltaPerMinute);
    reader.Read("WeatherUnitChangePerDegreePerMinute", settings.WeatherUnitChangePerDegreePerMinute);
    // This field is a struct, so the call goes down another level and ends in the overload above.
    // The value for clear weather on soft tyres is reached through Tyre, Softs,
    // WeatherTyrePerformance and Clear.
    reader.Read("WeatherTyrePerformance", settings.WeatherTyrePerformance);
}

void ReadFields(ElementReader& reader, TyreSettings& settings) {
    reader.Read("MinSlickTreadSurfaceWaterRange", settings.MinSlickTreadSurfaceWaterRange);
    reader.Read("MaxSlickTreadSurfaceWaterRange", settings.MaxSlickTreadSurfaceWaterRange);
    reader.Read("MinLightTreadSurfaceWaterRange", settings.MinLightTreadSurfaceWaterRange);
    reader.Read("MaxLightTreadSurfaceWaterRange", settings.MaxLightTreadSurfaceWaterRange);
    reader.Read("MinHeavyTreadSurfaceWaterRange", settings.MinHeavyTreadSurfaceWaterRange);
    reader.Read("MaxHeavyTreadSurfaceWaterRange", settings.MaxHeavyTreadSurfaceWaterRange);
    reader.Read("MinMaxWeatherTemperatureRateChangeClamp", settings.MinMaxWeatherTemperatureRateChangeClamp);
    // The seven compounds share one layout, so a field added to the compound overload can be set
    // for each of them at once. Each still needs its own value, as nothing is passed on from one
    // compound to the next.
    reader.Read("UltraSofts", settings.UltraSofts);
    reader.Read("SuperSofts", settings.SuperSofts);
    reader.Read("Softs", settings.Softs);
    reader.Read("Mediums", settings.Mediums);
    reader.Read("Hards", settings.Hards);
    reader.Read("Inters", settings.Inters);
    reader.Read("Wets", settings.Wets);
}

void ReadFields(ElementReader& reader, EnergyRecoverySystemSettings& settings) {
    reader.Read("SmallBatterySize", settings.SmallBatterySize);
    reader.Read("LargeBatterySize", settings.LargeBatterySize);
    reader.Read("HarvestModeRate", settings.HarvestModeRate);
    reader.Read("PowerModeRate", settings.PowerModeRate);
    reader.Read("PowerModeTimeCostGain", settings.PowerModeTimeCostGain);
    reader.Read("HybridModeFuelSave", settings.HybridModeFuelSave);
    reader.Read("HybridModeRate", settings.HybridModeRate);
    reader.Read("PowerModeChangeCooldown", settings.PowerModeChangeCooldown);
    reader.Read("HybridModeChangeCooldown", settings.HybridModeChangeCooldown);
    reader.Read("HarvestModeChangeCooldown", settings.HarvestModeChangeCooldown);
}

void ReadFields(ElementReader& reader, BonusesSettings& settings) {
    reader.Read("LowFuelBurnRateBonus", settings.LowFuelBurnRateBonus);
    reader.Read("HighFuelBurnRateBonus", settings.HighFuelBurnRateBonus);
    reader.Read("SessionBonusTotalTimeCost", settings.SessionBonusTotalTimeCost);
    reader.Read("SessionBonusTimeCostReduction", settings.SessionBonusTimeCostReduction);
    reader.Read("MechanicBonusTyreWearRate", settings.MechanicBonusTyreWearRate);
}

void ReadFields(ElementReader& reader, CarConditionSettings& settings) {
    reader.Read("CarFailureTimeCost", settings.CarFailureTimeCost);
    reader.Read("BrakeFailureTimeCost", settings.BrakeFailureTimeCost);
    reader.Read("EngineFailureTimeCost", settings.EngineFailureTimeCost);
    reader.Read("FrontWingFailureTimeCost", settings.FrontWingFailureTimeCost);
    reader.Read("GearboxFailureTimeCost", settings.GearboxFailureTimeCost);
    reader.Read("RearWingFailureTimeCost", settings.RearWingFailureTimeCost);
    reader.Read("SuspensionFailureTimeCost", settings.SuspensionFailureTimeCost);
}

void ReadFields(ElementReader& reader, CriticalCarPartSettings& settings) {
    // This is a list and not a single number: the element holds repeated TimeCostForRank children,
    // whose position decides their index. Swapping two of them in the document swaps their costs.
    reader.Read("CriticalPartTimeCosts", settings.CriticalPartTimeCosts);
}

void ReadFields(ElementReader& reader, DriverFormSettings& settings) {
    reader.Read("MaxQualifyingDriverFormTimeCost", settings.MaxQualifyingDriverFormTimeCost);
    reader.Read("MaxRaceDriverFormTimeCost", settings.MaxRaceDriverFormTimeCost);
}

void ReadFields(ElementReader& reader, DriverPerformanceSettings& settings) {
    reader.Read("MaxDriverTimeCostWithDriverAidsOn", settings.MaxDriverTimeCostWithDriverAidsOn);
    reader.Read("MaxDriverTimeCostWithDriverAidsOff", settings.MaxDriverTimeCostWithDriverAidsOff);
}

// The element name and the member are two separate spellings, and the compiler checks only the
// member. With a slip in the text, the correctly spelt element in the document would be left over
// and reported as unknown.
void ReadFields(ElementReader& reader, DrivingStyleSettings& settings) {
    reader.Read("MaxDrivingStyleTimeCost", settings.MaxDrivingStyleTimeCost);
    reader.Read("SuperAttackPerformance", settings.SuperAttackPerformance);
    reader.Read("SuperAttackTyreWearRate", settings.SuperAttackTyreWearRate);
    reader.Read("AttackPerformance", settings.AttackPerformance);
    reader.Read("AttackTyreWearRate", settings.AttackTyreWearRate);
    reader.Read("NeutralPerformance", settings.NeutralPerformance);
    reader.Read("NeutralTyreWearRate", settings.NeutralTyreWearRate);
    reader.Read("ConservePerformance", settings.ConservePerformance);
    reader.Read("ConserveTyreWearRate", settings.ConserveTyreWearRate);
    reader.Read("BackUpPerformance", settings.BackUpPerformance);
    reader.Read("BackUpTyreWearRate", settings.BackUpTyreWearRate);
}

// The lines need no particular order, here or in the document, because children are found by name.
// Burn rate comes before performance in some of these pairs and after it in others, with the same
// result.
void ReadFields(ElementReader& reader, FuelSettings& settings) {
    reader.Read("MaxEngineModeTimeCost", settings.MaxEngineModeTimeCost);
    reader.Read("OutOfFuelTimeCost", settings.OutOfFuelTimeCost);
    reader.Read("TimeCostPerLapOfFuel", settings.TimeCostPerLapOfFuel);
    reader.Read("SuperOvertakePerformance", settings.SuperOvertakePerformance);
    reader.Read("SuperOvertakeBurnRate", settings.SuperOvertakeBurnRate);
    reader.Read("OvertakeBurnRate", settings.OvertakeBurnRate);
    reader.Read("OvertakePerformance", settings.OvertakePerformance);
    reader.Read("HighBurnRate", settings.HighBurnRate);
    reader.Read("HighPerformance", settings.HighPerformance);
    reader.Read("MediumBurnRate", settings.MediumBurnRate);
    reader.Read("MediumPerformance", settings.MediumPerformance);
    reader.Read("LowBurnRate", settings.LowBurnRate);
    reader.Read("LowPerformance", settings.LowPerformance);
}

// Tier2TimeCost and Tier3TimeCost also occur in CarStats. The two do not mix, as a reader searches
// only the direct children of its own element and not the whole document.
void ReadFields(ElementReader& reader, LapSettings& settings) {
    reader.Read("Tier1TimeCost", settings.Tier1TimeCost);
    reader.Read("Tier2TimeCost", settings.Tier2TimeCost);
    reader.Read("Tier3TimeCost", settings.Tier3TimeCost);
}

// When a field is added to the struct, it needs a line here as well. Without one it keeps its
// starting value, and a document that sets it is refused.
void ReadFields(ElementReader& reader, SetupSettings& settings) {
    reader.Read("MaxSetupTimeCost", settings.MaxSetupTimeCost);
    reader.Read("BonusPerfectSetupTime", settings.BonusPerfectSetupTime);
    reader.Read("SafePitstopStrategyTimeCost", settings.SafePitstopStrategyTimeCost);
    reader.Read("BalancedPitstopStrategyTimeCost", settings.BalancedPitstopStrategyTimeCost);
    reader.Read("FastPitstopStrategyTimeCost", settings.FastPitstopStrategyTimeCost);
    reader.Read("PitstopTimeCostPerLapOfFuel", settings.PitstopTimeCostPerLapOfFuel);
    reader.Read("PitstopTyreChangeTimeCost", settings.PitstopTyreChangeTimeCost);
    reader.Read("SetupChangeTimeCost", settings.SetupChangeTimeCost);
    reader.Read("TrimChangeTimeCost", settings.TrimChangeTimeCost);
    reader.Read("PitstopRepairCarTimeCost", settings.PitstopRepairCarTimeCost);
    reader.Read("BasePitstopTimeCost", settings.BasePitstopTimeCost);
    reader.Read("AeroChangesTimeCost", settings.AeroChangesTimeCost);
    reader.Read("GearRatioChangesTimeCost", settings.GearRatioChangesTimeCost);
    reader.Read("PitstopVariationMin", settings.PitstopVariationMin);
    reader.Read("PitstopVariationMax", settings.PitstopVariationMax);
    reader.Read("PitstopMistakeMin", settings.PitstopMistakeMin);
    reader.Read("PitstopMistakeMax", settings.PitstopMistakeMax);
}

void ReadFields(ElementReader& reader, TemperatureOptimisationSettings& settings) {
    reader.Read("MaxTemperatureOptimisationTimeCost", settings.MaxTemperatureOptimisationTimeCost);
}

void ReadFields(ElementReader& reader, TrackExpertSettings& settings) {
    reader.Read("MaxTrackExpertTimeCost", settings.MaxTrackExpertTimeCost);
}

void ReadFields(ElementReader& reader, TrackWaterSettings& settings) {
    reader.Read("MaxWetTrackTimeCost", settings.MaxWetTrackTimeCost);
}

// Where a group's struct has `isActive`, the attribute on the group's element sets it. The numbers
// of an inactive group are still read and checked, so they must be sound too. An empty element
// without the attribute switches its group on and leaves the numbers alone, while leaving the
// element out changes neither.
void ReadFields(ElementReader& reader, TimeCostSettingsSet& settings) {
    reader.Read("Bonuses", settings.Bonuses);
    reader.Read("CarCondition", settings.CarCondition);
    reader.Read("CriticalCarPart", settings.CriticalCarPart);
    reader.Read("DriverForm", settings.DriverForm);
    reader.Read("DriverPerformance", settings.DriverPerformance);
    reader.Read("DrivingStyle", settings.DrivingStyle);
    reader.Read("Fuel", settings.Fuel);
    reader.Read("Lap", settings.Lap);
    reader.Read("Setup", settings.Setup);
    reader.Read("TemperatureOptimisation", settings.TemperatureOptimisation);
    reader.Read("TrackExpert", settings.TrackExpert);
    reader.Read("TrackWater", settings.TrackWater);
}

void ReadFields(ElementReader& reader, EngineerPerformanceSettings& settings) {
    reader.Read("TotalEngineerTimeCost", settings.TotalEngineerTimeCost);
}

void ReadFields(ElementReader& reader, CarChassisSettings& settings) {
    reader.Read("TyreWearLapCountIncrease", settings.TyreWearLapCountIncrease);
    reader.Read("TyreWearLapCountDecrease", settings.TyreWearLapCountDecrease);
    reader.Read("TyreHeatingTimeBonusInMinutes", settings.TyreHeatingTimeBonusInMinutes);
    reader.Read("FuelEfficiencyChassisStatNegativeImpact", settings.FuelEfficiencyChassisStatNegativeImpact);
    reader.Read("FuelEfficiencyChassisStatPositiveImpact", settings.FuelEfficiencyChassisStatPositiveImpact);
    reader.Read("NeutralFuelRatingInChampionship", settings.NeutralFuelRatingInChampionship);
    reader.Read("NeutralTyreRatingInChampionship", settings.NeutralTyreRatingInChampionship);
}

// One layout serves the five tyre elements of a game length, from FirstOptionTyres to WetTyres, so
// a name added here becomes valid in all of them.
void ReadFields(ElementReader& reader, TyreOptionSettings& settings) {
    reader.Read("HighPerformanceLapCount", settings.HighPerformanceLapCount);
    reader.Read("HighPerformanceTimeCost", settings.HighPerformanceTimeCost);
    reader.Read("MediumPerformanceLapCount", settings.MediumPerformanceLapCount);
    reader.Read("MediumPerformanceTimeCost", settings.MediumPerformanceTimeCost);
    reader.Read("LowPerformanceLapCount", settings.LowPerformanceLapCount);
    reader.Read("LowPerformanceTimeCost", settings.LowPerformanceTimeCost);
    reader.Read("DriverSmoothnessLapCountIncrease", settings.DriverSmoothnessLapCountIncrease);
    reader.Read("DriverSmoothnessLapCountDecrease", settings.DriverSmoothnessLapCountDecrease);
    reader.Read("CircuitHighTyreWearLapCountDecrease", settings.CircuitHighTyreWearLapCountDecrease);
    reader.Read("CircuitLowTyreWearLapCountIncrease", settings.CircuitLowTyreWearLapCountIncrease);
}

// Runs once for each of the three game lengths, and they share nothing. A number left out of
// ShortGameLength is not taken from MediumGameLength but stays at what the struct starts with, so
// a value meant for all lengths has to be written three times.
void ReadFields(ElementReader& reader, GameLengthSettings& settings) {
    reader.Read("EnergyRecoverySystem", settings.EnergyRecoverySystem);
    reader.Read("CarPerformance", settings.CarPerformance);
    reader.Read("EngineerPerformance", settings.EngineerPerformance);
    reader.Read("CarChassis", settings.CarChassis);
    reader.Read("FirstOptionTyres", settings.FirstOptionTyres);
    reader.Read("SecondOptionTyres", settings.SecondOptionTyres);
    reader.Read("ThirdOptionTyres", settings.ThirdOptionTyres);
    reader.Read("IntermediatesTyres", settings.IntermediatesTyres);
    reader.Read("WetTyres", settings.WetTyres);
}

// The top of the walk, where each line opens one main section. A section that is left out passes
// without an error, so a new section can be added here before the documents contain it.
void ReadFields(ElementReader& reader, DesignData& data) {
    reader.Read("RaceLength", data.RaceLength);
    reader.Read("CarStats", data.CarStats);
    reader.Read("Tyre", data.Tyre);
    reader.Read("ShortGameLength", data.ShortGameLength);
    reader.Read("MediumGameLength", data.MediumGameLength);
    reader.Read("LongGameLength", data.LongGameLength);
}

}  // namespace

// The result is built in a local and returned only when the whole tree has been read, so an error
// at any depth discards it and the caller never sees a half-filled one. The document stays alive
// until then because the readers point into it.
DesignData DesignData::Parse(std::string_view xml, std::string_view source) {
    const TuningDocument document(xml, source, "DesignData");
    DesignData data;
    ElementReader(document, document.GetRoot()).ReadInto(data);
    return data;
}

}  // namespace undercut
