/*
 * Holds a car on the grid until the start and then hands it to the racing line. Entering the grid
 * state places and prepares the car, but it stays there until ArmStart has drawn a reaction time.
 * Update then counts that time down and changes to the on-track state, and leaving the grid sets
 * the car moving and opens its first stint. Cars also come to the on-track state in other
 * sessions, where rivals get fixed modes for an out lap.
 */
#include "model/race/logistics/TrackStates.h"

#include "base/Archive.h"
#include "base/RandomUtil.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarStintLog.h"
#include "model/race/pit/PitReason.h"
#include "model/race/pit/PitStrategy.h"
#include "model/race/pit/SetupRunHistory.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackLayouts.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

// Tyres, requested fuel and the extra tyre lap are settled here for rivals only, as the player's
// own choices must stand. The fuel load of a race without refuelling and the opening modes are set
// for both.
void PrepareForRace(DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    PitStrategy& strategy = car.runState->strategy;
    const bool isRival = !car.IsPlayerCar();

    if (isRival) strategy.FitChosenTyres();
    if (!session.championship->rules.refuelling) {
        // One lap more than the distance: a race of 50 laps starts with fuel for 51.
        car.timeCosts->fuel.SetFuelForLaps(session.totalLaps + 1);
    } else if (isRival) {
        car.runState->RequestRaceFuel();
    }
    if (isRival) strategy.RollExtraTyreLap();
    // The player's cars start as a rival would; left on the weekend's neutral modes, they were the only cars on the
    // grid to hold back, and lost places at the start and in every duel. The player may change the modes at any time.
    car.timeCosts->drivingStyle.ChooseMode();
    car.timeCosts->fuel.ChooseMode();
}

}  // namespace

void CarSessionStateGrid::OnEnter() {
    car->moving = false;
    // The state may be entered again, so an earlier start must not leave it armed.
    armed = false;

    DriverCar& driverCar = Required(car->AsDriverCar());
    car->pathTracker->SelectPath(PathId::RacingLine);
    car->PlaceAt(RaceSession::Current().GetTrackLayouts().GetGridSlot(driverCar.GetPosition()).position);
    PrepareForRace(driverCar);
    driverCar.lapTiming->MarkStartLap();
    car->drivingStateMachine->SwitchTo(DrivingStateId::GridStart);
}

// Must be called from outside the state, or the car never leaves the grid. A draw of 0.1 gives a
// good start within 0.25 seconds, 0.3 a poor one after at least 0.75, and 0.7 a normal one in
// between.
void CarSessionStateGrid::ArmStart() {
    armed = true;
    const float draw = RandomUtil::Value();
    if (draw < 0.2f) {
        car->timeCosts->SetReducedPace(StartKind::Good);
        startDelay = RandomUtil::RangeFloat(0, 0.25f);
    } else if (draw < 0.4f) {
        car->timeCosts->SetReducedPace(StartKind::Poor);
        startDelay = RandomUtil::RangeFloat(0.75f, 1);
    } else {
        car->timeCosts->SetReducedPace(StartKind::Normal);
        startDelay = RandomUtil::RangeFloat(0.25f, 0.75f);
    }
}

void CarSessionStateGrid::Update() {
    if (!armed) return;
    startDelay -= GameClock::GetDeltaTime();
    // With a delay of 0.25 and steps of 0.1 the car goes on the third update, at -0.05.
    if (startDelay < 0) ChangeState(CarSessionStateId::OnTrack);
}

void CarSessionStateGrid::OnExit() {
    car->moving = true;
    DriverCar& driverCar = Required(car->AsDriverCar());
    // The first stint has no pit stop before it, hence the reason None.
    driverCar.stintLog->AddStint(PitReason::None, false);
    Game::Current().setupRuns->StartRun(driverCar);
    car->timeCosts->SetVariant(PaceVariant::Start);
}

void CarSessionStateGrid::Serialise(Archive& archive) {
    archive("armed", armed)("startDelay", startDelay);
}

void CarSessionStateOnTrack::OnEnter() {
    car->pathTracker->SelectPath(PathId::RacingLine);
    DriverCar* driverCar = car->AsDriverCar();
    if (!driverCar) return;

    // Runs each time a driver's car comes onto the track, so tyres fitted at a stop are recorded
    // as well.
    driverCar->runState->RecordCompoundUsed();
    // Only rivals on an out lap outside a race; the player's modes are left alone.
    if (driverCar->lapTiming->currentLap->isOutLap && !RaceSession::Current().IsRace() && !driverCar->IsPlayerCar()) {
        car->timeCosts->fuel.SetMode(FuelMode::Medium);
        car->timeCosts->drivingStyle.SetMode(DrivingStyle::Attack);
    }
}

}  // namespace undercut
