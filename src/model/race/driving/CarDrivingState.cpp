/*
 * Gives driving states their shared tools for choosing limiters and steering parts, switching
 * state and holding position. A state calls these helpers from its hooks, and they act on the
 * car's own components, so a setting lasts until some later call changes it. The driver variant
 * adds a typed reference to the car and a default answer to neutralisation.
 */
#include "model/race/driving/CarDrivingState.h"

#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/limiters/CarSpeedLimiters.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/CarRaceStatePart.h"

namespace undercut {

CarDrivingState::CarDrivingState(RaceCar& owner) : car(owner) {}

void CarDrivingState::OnPathPointReached(const TrackPathPoint&) {
    // A state that overrides this hook without calling the base loses this recomputation of the
    // car's time costs.
    if (car->AsDriverCar()) car->timeCosts->Recompute();
}

float CarDrivingState::GetFollowDistance() const {
    return 0.75f * RaceCar::kCarSpacing;
}

void CarDrivingState::UseLimiters(std::initializer_list<SpeedLimiterId> ids) const {
    car->speedLimiters->EnableOnly(ids);
}

void CarDrivingState::UseRacingLimiters() const {
    UseLimiters(
        {SpeedLimiterId::Corner, SpeedLimiterId::Traffic, SpeedLimiterId::Path, SpeedLimiterId::Neutralisation});
}

void CarDrivingState::UseParts(std::initializer_list<RaceStatePartId> ids) const {
    car->raceState->EnableOnly(ids);
}

void CarDrivingState::UseRacingParts(std::initializer_list<RaceStatePartId> further) const {
    // This call disables the parts it does not list, so the further ones have to be enabled after
    // it.
    UseParts({RaceStatePartId::TrafficAvoidance, RaceStatePartId::Paths});
    for (const RaceStatePartId id : further) car->raceState->GetPart(id).SetEnabled(true);
}

void CarDrivingState::SwitchTo(DrivingStateId id) const {
    car->drivingStateMachine->SwitchTo(id);
}

void CarDrivingState::SetHoldsPosition(bool flag) const {
    car->drivingStateMachine->holdsPosition = flag;
}

DriverDrivingState::DriverDrivingState(DriverCar& owner) : CarDrivingState(owner), driverCar(owner) {}

void DriverDrivingState::OnSessionStateChanged(SessionState state) {
    // For a crashed or stopped car the state machine ignores this switch.
    if (state == SessionState::SafetyCar || state == SessionState::Stoppage) SwitchTo(DrivingStateId::Neutralised);
}

}  // namespace undercut
