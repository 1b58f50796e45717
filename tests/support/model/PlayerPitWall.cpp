/*
 * Gives orders to one car at a time, leaving tyres, stops and modes to the strategy and time cost
 * code. In a timed session a car goes out by a timetable; in a race it decides only while passing
 * the start of the pit approach. Cars that have finished or are retiring get no orders.
 */
#include "support/model/PlayerPitWall.h"

#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackLayouts.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

constexpr int kDecisionPoints = 4;  // More than a car passes in a second.

void GiveTimedSessionOrders(DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    if (!PitOrders::CanSendOut(car)) return;
    const int runs = car.lapTiming->GetLapCount();
    // Completed laps stand in for runs. Seat 0 is first due after 40 seconds and seat 1 after 65;
    // with one lap done, seat 1 is due again at 40 + 25 + 480 = 545.
    const float dueAt = 40 + 25 * static_cast<float>(car.seat) + 480 * static_cast<float>(runs);
    if (session.GetTotalTime() - session.timeLeft >= dueAt) PlayerPitWall::SendOut(car);
}

void GiveRaceOrders(DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    const int pointsIntoApproach =
        car.pathTracker->GetCurrentFollower().lastPointIndex - session.GetTrackLayouts().pitApproachIndex;
    // With the approach at point 200, points 200 to 203 count. A single point would not do, as a
    // car checked once a second can jump over it.
    if (!car.pathTracker->IsOnRacingLine() || pointsIntoApproach < 0 || pointsIntoApproach >= kDecisionPoints) return;

    CarRunState& runState = *car.runState;
    // A slow car can be caught in the window twice, so one already heading in is not given a
    // second plan. No stop is planned with one lap or less remaining.
    if (!runState.IsHeadingIn() && session.GetLapsRemaining() > 1 && runState.strategy.ShouldPit(true))
        runState.strategy.PlanPitStop();
    car.timeCosts->drivingStyle.ChooseMode();
    car.timeCosts->fuel.ChooseMode();
}

}  // namespace

void PlayerPitWall::PrepareForStart(DriverCar& car) {
    car.runState->strategy.FitChosenTyres();
    if (RaceSession::Current().championship->rules.refuelling) car.runState->RequestRaceFuel();
}

void PlayerPitWall::GiveOrders(DriverCar& car) {
    if (car.lapTiming->finished || car.drivingStateMachine->IsInRetirementStates()) return;
    if (RaceSession::Current().IsRace()) {
        GiveRaceOrders(car);
    } else {
        GiveTimedSessionOrders(car);
    }
}

void PlayerPitWall::SendOut(DriverCar& car) {
    car.pitState->SetPlannedTyreSet(car.runState->strategy.ChooseTyreSet());
    PitOrders::SendOut(car, 1);
}

}  // namespace undercut
