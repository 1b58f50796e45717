/*
 * Drives cars through the phases around timed running: out-laps and in-laps, the start from the
 * grid, and the passive state before a car is set going. Entry hooks choose limiters and steering,
 * and `Update` or a corner event hands over to Racing. The lap record decides whether an untimed
 * lap is an out-lap or an in-lap, and with it the fuel and driving modes.
 */
#include "model/race/driving/LapPhaseStates.h"

#include "base/Lists.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/limiters/CarSpeedLimiters.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/CarRaceStatePart.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/timing/LapTimeRecord.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

constexpr float kWindUpLapFraction = 0.8f;  // Where an out-lap turns into the run-up to a flying lap.
constexpr float kRollingSpeed = 10;         // m/s.

}  // namespace

void CarDrivingStateUntimedLap::OnEnter() {
    UseRacingLimiters();
    // Has to follow `UseRacingLimiters`, which turns off the limiters outside its own list.
    car->speedLimiters->SetEnabled(SpeedLimiterId::Scaled, true);
    UseRacingParts();
    if (!driverCar->IsPlayerCar()) car->raceState->GetPart(RaceStatePartId::GiveWay).SetEnabled(true);
    SetHoldsPosition(false);

    // A car out on the track comes in at the end of its run or at the flag; one in the pits or its garage is in.
    if (!RaceSession::Current().IsRace() && !car->pathTracker->IsOnPitPath() &&
        !car->sessionStateMachine->IsInPitCategory() && driverCar->lapTiming->currentLap->isInLap) {
        // This request is not forced, so the lock of the automatic fuel saving can refuse it.
        car->timeCosts->fuel.SetMode(FuelMode::Low);
        car->timeCosts->drivingStyle.SetMode(DrivingStyle::BackUp);
        driverCar->runState->CallIn();
    }
}

void CarDrivingStateUntimedLap::OnExit() {
    SetHoldsPosition(true);
    // An out-lap that ends on the racing line leads into a flying lap, so the car leaves this
    // state in its fastest modes.
    if (!RaceSession::Current().IsRace() && car->pathTracker->IsOnRacingLine() &&
        driverCar->lapTiming->currentLap->isOutLap) {
        car->timeCosts->fuel.SetMode(FuelMode::Overtake);
        car->timeCosts->drivingStyle.SetMode(DrivingStyle::Attack);
    }
}

void CarDrivingStateUntimedLap::Update() {
    const LapTimeRecord& lap = *driverCar->lapTiming->currentLap;
    const CarPathTracker& tracker = *car->pathTracker;
    const bool windsUp =
        lap.isOutLap && tracker.IsOnRacingLine() && tracker.GetLapFraction(PathId::RacingLine) > kWindUpLapFraction;
    // At 0.79 of an out-lap the car still cruises, at 0.81 it starts racing. The second test
    // catches a car whose regular lap has already begun.
    if (windsUp || (lap.IsRegularLap() && !lap.isStartLap)) SwitchTo(DrivingStateId::Racing);
}

void CarDrivingStateGridStart::OnEnter() {
    UseRacingLimiters();
    // Steering parts stay off at first, so cars launch straight ahead from their grid slots.
    UseParts({});
}

void CarDrivingStateGridStart::OnExit() {
    car->timeCosts->SetVariant(PaceVariant::Own);
}

void CarDrivingStateGridStart::Update() {
    // Once enabled, avoidance stays on in this state even if the car drops below the rolling speed
    // again.
    if (car->speed > kRollingSpeed) car->raceState->GetPart(RaceStatePartId::TrafficAvoidance).SetEnabled(true);
}

void CarDrivingStateGridStart::OnCornerEntered(const TrackCorner& corner) {
    // Whole-number division: with 17 corners, the switch comes on entering the corner with index
    // 5.
    if (corner.index == Count(car->pathTracker->GetCurrentPath().corners) / 3) SwitchTo(DrivingStateId::Racing);
}

void CarDrivingStatePassive::OnEnter() {
    UseLimiters({});
    UseParts({});
}

}  // namespace undercut
