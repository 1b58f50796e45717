#include "model/race/session/SessionOrder.h"

#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/timing/CarLapTiming.h"

#include <algorithm>
#include <tuple>

namespace undercut {

namespace {

bool IsAheadOnBestLap(const DriverCar& car, const DriverCar& other) {
    const float otherTime = other.lapTiming->GetBestLapTime();
    if (car.lapTiming->HasLaps()) return otherTime == 0 || car.lapTiming->GetBestLapTime() < otherTime;
    return otherTime == 0 &&
           std::tie(car.GetTeam().name, car.driver->lastName) < std::tie(other.GetTeam().name, other.driver->lastName);
}

float GetFractionOfCurrentPath(const DriverCar& car) {
    return car.pathTracker->GetLapFraction(car.pathTracker->GetCurrentPathId());
}

bool IsAheadInRace(const DriverCar& car, const DriverCar& other) {
    const CarLapTiming& own = *car.lapTiming;
    const CarLapTiming& theirs = *other.lapTiming;
    if (own.GetLapCount() != theirs.GetLapCount()) return own.GetLapCount() > theirs.GetLapCount();
    if (own.started != theirs.started) return own.started;

    // The clock of a retired car stopped early, so its race time says nothing about its place.
    const bool ownTimeCounts = own.finished && !car.drivingStateMachine->IsInRetirementStates();
    const bool theirTimeCounts = theirs.finished && !other.drivingStateMachine->IsInRetirementStates();
    if (ownTimeCounts && theirTimeCounts) return own.sessionTime < theirs.sessionTime;
    if (own.pointsPassed != theirs.pointsPassed) return own.pointsPassed > theirs.pointsPassed;
    return GetFractionOfCurrentPath(car) > GetFractionOfCurrentPath(other);
}

/// An insertion sort, since the comparisons above are not strict weak orders.
void InsertInOrder(const RaceCarRegistry& registry, std::vector<Ref<DriverCar>>& order,
                   bool (*isAhead)(const DriverCar&, const DriverCar&)) {
    order.clear();
    for (const auto& car : registry.GetCars()) {
        const auto place =
            std::ranges::find_if(order, [&](const Ref<DriverCar>& other) { return isAhead(*car, *other); });
        order.emplace(place, car);
    }
}

}  // namespace

void SessionOrder::RebuildTimedOrder(const RaceCarRegistry& registry, std::vector<Ref<DriverCar>>& order) {
    InsertInOrder(registry, order, IsAheadOnBestLap);
    for (std::size_t i = 0; i < order.size(); ++i) {
        CarLapTiming& timing = *order[i]->lapTiming;
        const float time = timing.GetBestLapTime();
        const bool hasGap = i > 0 && time > 0;
        timing.gapToLeader = hasGap ? time - order.front()->lapTiming->GetBestLapTime() : 0;
        timing.gapAhead = hasGap ? time - order[i - 1]->lapTiming->GetBestLapTime() : 0;
    }
}

void SessionOrder::RebuildRaceOrder(const RaceCarRegistry& registry, std::vector<Ref<DriverCar>>& order) {
    InsertInOrder(registry, order, IsAheadInRace);
}

}  // namespace undercut
