/*
 * Holds what the separate costs share: the car, which Bind must set before a cost reads it, the
 * tuning for the current game length, and the saved state.
 */
#include "model/race/costs/CarTimeCostBase.h"

#include "base/Archive.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/tuning/DesignData.h"

namespace undercut {

CarTimeCostBase::~CarTimeCostBase() = default;

void CarTimeCostBase::Bind(DriverCar& car) {
    owner = &car;
}

const TimeCostSettingsSet& CarTimeCostBase::GetSettings() {
    return DesignData::GetForGameLength().CarPerformance;
}

void CarTimeCostBase::Serialise(Archive& archive) {
    archive("owner", owner)("total", total)("enabled", enabled)("flagged", flagged);
}

}  // namespace undercut
