/*
 * Covers the car's time in the garage: rolling in, waiting, and pulling out. On becoming idle a
 * driver's car draws a waiting time from its lap count and the time left, and Update sends it out
 * once that has passed and nothing else holds it back. Rolling in ends by itself when the car
 * stands still, whereas pulling out waits for a change from elsewhere.
 */
#include "model/race/logistics/GarageStates.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

constexpr int kParkingPoint = 2;  // Of the path out of the bay.
// Idle time never exceeds this, so the car is not sent out during this stay.
constexpr float kStayIn = Math::MaxFloat;
constexpr float kOutLapSeconds = 120;

/// The cars go out in four waves, so that each finds room on the track.
float DrawFirstRunWait(int carId) {
    // The waves start at 15, 38, 71 and 94 s. Car 6 is in wave 2 at place 1, so it waits 71 s plus
    // 4 to 6 s.
    const int wave = carId % 4;
    const int waveStart = 15 + wave * 23 + (wave >= 2 ? 10 : 0);
    const int placeInWave = carId / 4;
    return static_cast<float>(waveStart) + static_cast<float>(placeInWave) * RandomUtil::RangeFloat(4, 6);
}

/// Either straight back out, or as late as still gives a flying lap.
float DrawSecondRunWait(float timeLeft) {
    // Four in ten take this branch. With 120 s or less to go there is no second run.
    if (RandomUtil::Value() < 0.4f) return timeLeft > kOutLapSeconds ? RandomUtil::RangeFloat(15, 30) : kStayIn;
    // Leaves 150 to 195 s on the clock: with 600 s left the wait is 405 to 450 s. If the time is
    // already too short, the car stays in.
    const float wait = timeLeft - (RandomUtil::RangeFloat(30, 75) + kOutLapSeconds);
    return wait < 0 ? kStayIn : wait;
}

float ChooseWaitTime(const DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    const int laps = car.lapTiming->GetLapCount();
    if (laps == 0) return DrawFirstRunWait(car.id);
    // A second run exists only outside a race and after exactly one lap.
    return laps == 1 && !session.IsRace() ? DrawSecondRunWait(session.timeLeft) : kStayIn;
}

}  // namespace

void CarSessionStateIdle::OnEnter() {
    car->moving = false;
    idleTime = 0;
    if (DriverCar* driverCar = car->AsDriverCar()) {
        driverCar->runState->ClearStatus();
        driverCar->lapTiming->MarkInLap();
        car->timeCosts->fuel.SetMode(FuelMode::Medium);
        car->timeCosts->drivingStyle.SetMode(DrivingStyle::Neutral);
        // Drawn once per stay, from the lap count and time left at this moment.
        waitTime = ChooseWaitTime(*driverCar);
    }
    // The path must be selected first, because the parking position is read from the current path.
    car->pathTracker->SelectPath(PathId::BoxPathB);
    car->PlaceAt(car->pathTracker->GetCurrentPath().GetPoint(kParkingPoint).position);
}

void CarSessionStateIdle::OnExit() {
    car->moving = true;
    if (DriverCar* driverCar = car->AsDriverCar()) driverCar->lapTiming->MarkOutLap();
}

void CarSessionStateIdle::Update() {
    DriverCar* driverCar = car->AsDriverCar();
    // Other cars, such as the safety car, never leave by this timer.
    if (!driverCar) return;
    idleTime += GameClock::GetDeltaTime();
    if (!IsDueOut(*driverCar)) return;

    CarRunState& runState = *driverCar->runState;
    // Tyres and run length are settled before the car is told to leave.
    runState.strategy.FitChosenTyres();
    runState.strategy.SetShortRun();
    runState.LeaveBox();
}

bool CarSessionStateIdle::IsDueOut(const DriverCar& driverCar) const {
    // The idle time keeps counting while another condition blocks the car, so it leaves as soon
    // as, say, its service ends.
    return idleTime > waitTime && !driverCar.IsPlayerCar() && !driverCar.drivingStateMachine->IsInRetirementStates() &&
           !driverCar.lapTiming->finished && driverCar.runState->GetStatus() != RunStatus::InService &&
           !RaceSession::Current().IsFinishing();
}

void CarSessionStateIdle::Serialise(Archive& archive) {
    // The wait is partly random and drawn only on entry, so it cannot be worked out again after
    // loading.
    archive("waitTime", waitTime)("idleTime", idleTime);
}

void CarSessionStateMoving::OnEnter() {
    car->pathTracker->SelectPath(PathId::BoxPathA);
}

void CarSessionStateMoving::Update() {
    // PathSpeedLimiter lowers the limit towards the end of BoxPathA, which is what brings the car
    // to rest while that limiter is enabled.
    if (car->IsStationary()) ChangeState(CarSessionStateId::Idle);
}

void CarSessionStatePit::OnEnter() {
    car->pathTracker->SelectPath(PathId::BoxPathB);
    // Only driver cars switch to an untimed lap; others keep their driving state.
    if (car->AsDriverCar()) car->drivingStateMachine->SwitchTo(DrivingStateId::UntimedLap);
    car->PlaceAt(car->transformState.GetPosition());
}

}  // namespace undercut
