/*
 * Turns enum values into text keys by using the value as an index, so a table's entries must stand
 * in the order of its enum.
 */
#include "model/car/CarPartType.h"

#include "base/Lists.h"

namespace undercut {

// None has the value -1 and no entry here, so a caller has to rule it out first.
const char* TextKeyOf(CarPartType type) {
    static constexpr std::array kKeys = {"Part.Brakes",  "Part.Engine",   "Part.Suspension",
                                         "Part.Gearbox", "Part.RearWing", "Part.FrontWing"};
    return At(kKeys, type);
}

const char* TextKeyOf(PerformanceKind kind) {
    static constexpr std::array kKeys = {
        "Part.Performance.TopSpeed",        "Part.Performance.Acceleration",       "Part.Performance.Braking",
        "Part.Performance.LowSpeedCorners", "Part.Performance.MediumSpeedCorners", "Part.Performance.HighSpeedCorners"};
    return At(kKeys, kind);
}

const char* TextKeyOf(ChassisStat stat) {
    static constexpr std::array kKeys = {"Chassis.Stat.Efficiency", "Chassis.Stat.Power", "Chassis.Stat.Control"};
    return At(kKeys, stat);
}

}  // namespace undercut
