/*
 * Looks up the text key of a fuel mode or driving style by using the enum's value as the index
 * into a fixed table.
 */
#include "model/race/costs/CarInstructions.h"

#include <array>

#include "base/Lists.h"

namespace undercut {

const char* TextKeyOf(FuelMode mode) {
    constexpr std::array kKeys{"QZR_Simulation_FuelMode_SuperOvertake", "QZR_Simulation_FuelMode_Overtake",
                               "QZR_Simulation_FuelMode_Medium", "QZR_Simulation_FuelMode_Low"};
    return At(kKeys, mode);
}

const char* TextKeyOf(DrivingStyle style) {
    // The order is that of the enum's values, so SuperAttack (3) comes last.
    constexpr std::array kKeys{"QZR_Simulation_DrivingStyle_Attack", "QZR_Simulation_DrivingStyle_Neutral",
                               "QZR_Simulation_DrivingStyle_BackUp", "QZR_Simulation_DrivingStyle_SuperAttack"};
    return At(kKeys, style);
}

}  // namespace undercut
