#include "model/race/session/SessionOrder.h"

#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/timing/TimingPoint.h"

#include <algorithm>
#include <cmath>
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

/// Whether `car`, being placed, goes in front of `other`, already placed.
bool IsAheadInRace(const DriverCar& car, const DriverCar& other) {
    const CarLapTiming& own = *car.lapTiming;
    const CarLapTiming& theirs = *other.lapTiming;
    if (own.GetLapCount() < theirs.GetLapCount()) return false;
    bool ahead = (own.started && !theirs.started) || own.GetLapCount() > theirs.GetLapCount();

    const bool ownRetired = car.drivingStateMachine->IsInRetirementStates();
    if (!ownRetired && own.finished && theirs.finished && !ahead) {
        // The clock of a retired car stopped early, so its race time says nothing about its place: a car that ran to
        // the flag on the same lap goes in front of it.
        const bool theirRetired = other.drivingStateMachine->IsInRetirementStates();
        ahead = theirRetired || own.sessionTime < theirs.sessionTime;
    }
    if (own.finished) return ahead;

    if (!own.started)
        return ahead || (!theirs.started && GetFractionOfCurrentPath(car) > GetFractionOfCurrentPath(other));
    if (!theirs.started || ahead) return ahead;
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

void SessionOrder::SortByBestLap(const RaceCarRegistry& registry, std::vector<Ref<DriverCar>>& order) {
    InsertInOrder(registry, order, IsAheadOnBestLap);
    for (std::size_t i = 0; i < order.size(); ++i) {
        CarLapTiming& timing = *order[i]->lapTiming;
        const float time = timing.GetBestLapTime();
        const bool hasGap = i > 0 && time > 0;
        timing.gapToLeader = hasGap ? time - order.front()->lapTiming->GetBestLapTime() : 0;
        timing.gapAhead = hasGap ? time - order[i - 1]->lapTiming->GetBestLapTime() : 0;
    }
}

int SessionOrder::GetLapsBehind(const DriverCar& car, const DriverCar& reference) {
    const CarLapTiming& own = *car.lapTiming;
    const CarLapTiming& theirs = *reference.lapTiming;
    if (!own.started || !theirs.started) return 0;
    // Measured along the racing line, which runs beside the pit lane and the garages too. A car that has taken the
    // flag has run its last lap, wherever it has driven on to since.
    const auto lapFraction = [](const DriverCar& measured) {
        return measured.lapTiming->finished ? 0.0f : measured.pathTracker->GetLapFraction(PathId::RacingLine);
    };
    const float distance =
        static_cast<float>(theirs.GetLapCount() - own.GetLapCount()) + lapFraction(reference) - lapFraction(car);
    return std::max(static_cast<int>(std::floor(distance)), 0);
}

void SessionOrder::SortByRaceOrder(const RaceCarRegistry& registry, std::vector<Ref<DriverCar>>& order) {
    InsertInOrder(registry, order, IsAheadInRace);
}

bool SessionOrder::HasLostPlaceSinceTimed(const DriverCar& car) {
    const DriverCar* ahead = car.carAhead.Get();
    RaceSession& session = RaceSession::Current();
    // A car in the pit lane has no gap worth keeping order with, and one a lap apart passed the point on another lap.
    // The points are laid out at the start and taken away at the flag.
    if (!ahead || !session.IsRace() || session.finished || !car.lapTiming->started ||
        ahead->sessionStateMachine->IsInPitLaneOrBox() ||
        ahead->lapTiming->GetLapCount() != car.lapTiming->GetLapCount())
        return false;
    return session.GetTimingPoint(car.lapTiming->currentTimingPoint).PassedAfter(*ahead, car);
}

const DriverCar* SessionOrder::GetRunningCarAhead(const DriverCar& car) {
    const DriverCar* ahead = car.carAhead.Get();
    while (ahead && ahead->drivingStateMachine->IsInRetirementStates()) ahead = ahead->carAhead.Get();
    return ahead;
}

const DriverCar* SessionOrder::GetRunningCarBehind(const DriverCar& car) {
    const DriverCar* behind = car.carBehind.Get();
    while (behind && behind->drivingStateMachine->IsInRetirementStates()) behind = behind->carBehind.Get();
    return behind;
}

bool SessionOrder::IsTimedToRetiredCar(const DriverCar& car) {
    RaceSession& session = RaceSession::Current();
    const DriverCar* running = GetRunningCarAhead(car);
    if (!running || !session.IsRace() || session.finished || !car.lapTiming->started) return false;
    const TimingPoint& point = session.GetTimingPoint(car.lapTiming->currentTimingPoint);
    for (const DriverCar* ahead = car.carAhead.Get(); ahead != running; ahead = ahead->carAhead.Get()) {
        // A car that stopped before the point on this lap has its time there from the lap before.
        if (ahead->lapTiming->GetLapCount() == car.lapTiming->GetLapCount() && point.PassedAfter(car, *ahead) &&
            point.PassedAfter(*ahead, *running))
            return true;
    }
    return false;
}

}  // namespace undercut
