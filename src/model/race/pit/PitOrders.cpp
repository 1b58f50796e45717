#include "model/race/pit/PitOrders.h"

#include <algorithm>

#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

bool PitOrders::CanSendOut(const DriverCar& car) {
    // A car whose run has just been prepared is still in its bay until its next step takes it out; sending it again
    // would start the preparation over.
    return car.sessionStateMachine->IsState(CarSessionStateId::Idle) && !car.pitState->IsStopUnderWay() &&
           car.runState->GetStatus() != RunStatus::InService && !car.drivingStateMachine->IsInRetirementStates() &&
           RaceSession::Current().IsRacing();
}

void PitOrders::PlanRun(DriverCar& car, int timedLaps) {
    constexpr int kUntimedFuelLaps = 3;  // The out-lap, the in-lap and a reserve.
    car.pitState->RequestFuel(timedLaps + kUntimedFuelLaps);
}

void PitOrders::SendOut(DriverCar& car, int timedLaps) {
    PlanRun(car, timedLaps);
    car.runState->SetFinishLap(timedLaps);
    car.pitState->BeginStop();
}

bool PitOrders::CanRedirect(const DriverCar& car) {
    return car.sessionStateMachine->IsState(CarSessionStateId::OnTrack) && !car.lapTiming->finished &&
           !car.drivingStateMachine->IsInRetirementStates();
}

bool PitOrders::CanPlanStop(const DriverCar& car) {
    if (car.pitState->IsStopUnderWay()) return false;
    // Once the race's flag is out a stop asked for is dropped at once: the car's next line is its last.
    const RaceSession& session = RaceSession::Current();
    if (session.IsRace() && session.IsFinishing()) return false;
    const bool isParked =
        car.pathTracker->GetCurrentPathId() == PathId::BoxPathB && !car.lapTiming->currentLap->isOutLap;
    return isParked || car.pathTracker->IsOnRacingLine();
}

bool PitOrders::CanCancelStop(const DriverCar& car) {
    if (!RaceSession::Current().IsRace()) return car.pitState->IsStopUnderWay();
    return CanRedirect(car) && car.runState->IsHeadingIn() && car.pathTracker->IsOnRacingLine();
}

void PitOrders::CancelStop(DriverCar& car) {
    car.pitState->Clear();
    car.pitState->ResetPlan();
    car.runState->ClearRequestedStatus();
    if (car.runState->GetStatus() != RunStatus::DriveThrough) car.runState->ClearStatus();
}

bool PitOrders::IsStopPending(const DriverCar& car) {
    return car.runState->GetStatus() == RunStatus::PitRequested || car.runState->IsHeadingInRequested() ||
           car.pitState->IsStopUnderWay();
}

int PitOrders::GetLapsDoneAtStop(const DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    if (!session.HasState()) return 0;
    const CarLapTiming& timing = *car.lapTiming;
    const bool missedThisLap =
        timing.started && timing.IsPastViewTimingPoint() && !car.sessionStateMachine->IsInPitCategory();
    return std::min(timing.GetLapCount() + (missedThisLap ? 2 : 1), session.totalLaps);
}

int PitOrders::GetFlagLap(const DriverCar& car) {
    return RaceSession::Current().totalLaps - car.lapsDown;
}

}  // namespace undercut
