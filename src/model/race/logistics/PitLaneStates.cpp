/*
 * Takes a car through its pit visit as a chain of session states: down the lane, into the box,
 * service, and out again. The first state picks the path from the run status. The box approach may
 * hold the car halfway while its team-mate has the box, and the service state runs the stop and
 * records its time. The car's `moving` flag ties them together: parking clears it, release sets
 * it, and leaving the box reads it to tell whether a stop took place.
 */
#include "model/race/logistics/PitLaneStates.h"

#include "base/Archive.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/CarRaceStatePaths.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

// Snaps the car onto the point and turns it along the path. It leaves `moving` false, so the
// caller's state has to set it again before the car can go on.
void ParkAt(RaceCar& car, const TrackPathPoint& point) {
    car.PlaceAt(point.position);
    car.transformState.SetForward(point.tangent);
    car.moving = false;
}

}  // namespace

void CarSessionStatePitLane::OnEnter() {
    // A car that comes out of its box or garage has the turning behind it.
    const bool arriving = car->pathTracker->GetCurrentPathId() == PathId::PitEntry;
    // Selecting the path changes the current path, so `arriving` has to be read before this.
    car->pathTracker->SelectPath(PathId::PitLane);
    const DriverCar* driverCar = car->AsDriverCar();
    if (!driverCar || !arriving) return;

    auto& paths = car->raceState->GetComponent<CarRaceStatePaths>();
    const RunStatus status = driverCar->runState->GetStatus();
    // Only a driver's car fresh from the pit entry is sent on to a side path. With any other
    // status it stays on the lane and drives through.
    if (status == RunStatus::PitRequested) {
        paths.SendToPath(PathId::GaragePathA);
    } else if (status == RunStatus::CalledIn) {
        paths.SendToPath(PathId::BoxPathA);
        if (!car->drivingStateMachine->IsInDamagedState()) car->drivingStateMachine->SwitchTo(DrivingStateId::Racing);
    }
}

// Whether to wait is settled here, once. Update only ever turns the wait off, so the first car in
// is not stopped by a team-mate who follows it, and the two cannot wait for each other.
void CarSessionStateToBox::OnEnter() {
    car->pathTracker->SelectPath(PathId::GaragePathA);
    // Clears the flag that StopAtWaitingPoint sets, so that an earlier wait does not carry over
    // into this visit.
    Required(car->AsDriverCar()).pitState->waiting = false;
    waitForTeammate = IsBoxTaken();
}

bool CarSessionStateToBox::IsBoxTaken() const {
    const DriverCar* teammate = CurrentRaceCars().FindTeammateCar(Required(car->AsDriverCar()));
    // A car that takes the flag on its way to the box stops where it is, and must not hold the other up for ever.
    if (!teammate || teammate->lapTiming->finished) return false;
    const CarSessionStateMachine& theirs = *teammate->sessionStateMachine;
    // A team-mate on its way in counts as well as one being serviced. The box is free again as
    // soon as that car changes to FromBox.
    return theirs.IsState(CarSessionStateId::ToBox) || theirs.IsState(CarSessionStateId::InBox);
}

void CarSessionStateToBox::Update() {
    if (Required(car->AsDriverCar()).lapTiming->finished) return;
    if (waitForTeammate) {
        waitForTeammate = IsBoxTaken();
        if (waitForTeammate) return StopAtWaitingPoint();
        // Undoes ParkAt if the car was held, and the arrival test below then runs in the same
        // update.
        car->moving = true;
    }
    const CarPathTracker& tracker = *car->pathTracker;
    // Both must hold: the end of the path is the next point, and the car has come to rest.
    if (&tracker.GetNextPoint() == tracker.GetCurrentPath().GetLastPoint() && car->IsStationary())
        ChangeState(CarSessionStateId::InBox);
}

void CarSessionStateToBox::StopAtWaitingPoint() {
    const TrackPath& path = car->pathTracker->GetCurrentPath();
    // The point just before the middle of the path: with 40 points, index 19. The path needs at
    // least two points, or the index would be negative.
    const TrackPathPoint& waitingPoint = path.GetPoint(path.GetPointCount() / 2 - 1);
    // A car already parked is left alone, and one that has not reached the point drives on until
    // it has.
    if (!car->moving || car->pathTracker->GetLastPoint().index < waitingPoint.index) return;
    ParkAt(*car, waitingPoint);
    Required(car->AsDriverCar()).pitState->waiting = true;
}

void CarSessionStateToBox::Serialise(Archive& archive) {
    archive("waitForTeammate", waitForTeammate);
}

void CarSessionStateInBox::OnEnter() {
    DriverCar& driverCar = Required(car->AsDriverCar());
    PitStopRecord& record = driverCar.lapTiming->currentPitStop;
    // The plan is noted on entry, before Update begins the stop.
    record.plannedTime = driverCar.pitState->ComputeStopDuration(false);
    record.tyresChanged = driverCar.pitState->IsTyreChangePlanned();
}

void CarSessionStateInBox::Update() {
    DriverCar& driverCar = Required(car->AsDriverCar());
    // Begins the stop once: the car must be at rest, still be heading in and have no stop running.
    // The status is cleared only after this test has used it.
    if (car->IsStationary() && driverCar.runState->IsHeadingIn() && !driverCar.pitState->IsStopUnderWay()) {
        ParkAt(driverCar, Required(car->pathTracker->GetCurrentPath().GetLastPoint()));
        driverCar.pitState->BeginStop();
        driverCar.runState->ClearStatus();
    }
    // Reached both when service is over and when no stop began because the call was withdrawn. A
    // stop begun just above keeps the car here.
    if (!driverCar.pitState->IsStopUnderWay()) ChangeState(CarSessionStateId::FromBox);
}

void CarSessionStateInBox::OnExit() {
    CarLapTiming& timing = *Required(car->AsDriverCar()).lapTiming;
    // A stop that was called off at the last moment is no record.
    if (!car->moving) timing.SubmitPitStopTime();
    // Releases the car, unless it has finished, in which case it stays put in the box.
    car->moving = !timing.finished;
}

void CarSessionStateFromBox::OnEnter() {
    car->pathTracker->SelectPath(PathId::GaragePathB);
    PostRaceMessage(RaceMessageKind::LeftPitBox, Required(car->AsDriverCar()));
}

}  // namespace undercut
