/*
 * Tells whether a car's stop can still be called off, and calls it off by wiping the stop, its
 * plan and the run status.
 */
#include "client/screens/race/rows/CarOrders.h"

#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

bool CarOrders::CanCancelStop(const DriverCar& car) {
    if (car.drivingStateMachine->IsInRetirementStates() || car.lapTiming->finished) return false;
    if (!RaceSession::Current().IsRace()) return car.pitState->IsStopUnderWay();
    return car.runState->IsHeadingIn() && car.pathTracker->IsOnRacingLine();
}

// Does not ask CanCancelStop itself, so that test is left to the caller.
void CarOrders::CancelStop(DriverCar& car) {
    car.pitState->Clear();
    car.pitState->ResetPlan();
    car.runState->ClearStatus();
}

}  // namespace undercut
