/*
 * Takes a car out of the race, whether it is broken and called in, spinning off or stopped for
 * good. A crash reports its incident once, at the exit path's report point or on coming to rest,
 * whichever is first. It then holds the wreck in place until the session is running or finishing,
 * and only then moves on to the stopped state. Changes of the session state are ignored
 * throughout.
 */
#include "model/race/driving/RetirementStates.h"

#include <algorithm>
#include <utility>

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/limiters/CarSpeedLimiters.h"
#include "model/race/limiters/SimpleSpeedLimiters.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

constexpr float kSpinDegreesPerMetre = 0.8f;
constexpr float kBroadsideBraking = 10;  // m/s² more when the car slides sideways.

// One bound is enough to use the path's range; the missing one becomes 0 or 360. Without either,
// the car turns by at least 45 degrees.
float DrawSpinAngle(const TrackPath& path) {
    if (path.minAngle || path.maxAngle)
        return RandomUtil::RangeFloat(path.minAngle.value_or(0), path.maxAngle.value_or(360));
    return static_cast<float>(RandomUtil::Range(0, 360) + 45);
}

}  // namespace

// This class has no OnExit that would put the car back in traffic or let it hold its position
// again.
void CarDrivingStateDamaged::OnEnter() {
    UseRacingLimiters();
    UseRacingParts({RaceStatePartId::GiveWay});
    SetHoldsPosition(false);
    car->SetInTraffic(false);
    driverCar->runState->CallIn();
    car->speedLimiters->GetNeutralisationLimiter().neutralSpeed = car->GetTopSpeed();
    RaceSession::Current().messageBoard.OnCarRetired(*driverCar);
}

void CarDrivingStateCrash::OnEnter() {
    UseLimiters({SpeedLimiterId::Stop});
    UseRacingParts();
    SetHoldsPosition(false);
    brakingBase = static_cast<float>(RandomUtil::Range(20, 35));
    targetAngle = DrawSpinAngle(car->pathTracker->GetCurrentPath());
    // The call about the crash itself comes once the car has come to rest.
    RaceSession::Current().messageBoard.OnCarRetired(*driverCar);
}

void CarDrivingStateCrash::Update() {
    // Until the incident is reported the car follows the exit path without turning; the spin and
    // its braking begin on the update after that.
    if (incidentReported) Slide();
    if (car->moving && !car->IsStationary()) return;

    // Covers a car that comes to rest short of the report point.
    ReportIncident();
    // The wreck stays where it is for as long as it keeps a flag out.
    const SessionState state = RaceSession::Current().state;
    // Read after the report, so that any change of state the report brings about already counts.
    if (state == SessionState::Running || state == SessionState::Finishing) SwitchTo(DrivingStateId::Stopped);
}

void CarDrivingStateCrash::Slide() {
    // The turn depends on the distance covered, not on time: one metre adds 0.8 degrees, so the
    // spin dies with the speed.
    spinAngle =
        Math::MoveTowards(spinAngle, targetAngle, kSpinDegreesPerMetre * car->speed * GameClock::GetDeltaTime());
    // Rises from 0 at 0 degrees to 1 at 90 and falls back to 0 at 180. With a base of 25 the car
    // brakes at 25 when straight, 30 at 45 degrees and 35 when sideways. Past 360 degrees the
    // angle is capped, which leaves the base alone.
    const float broadside = Math::PingPong(std::min(spinAngle, 360.0f), 90) / 90;
    car->RequestBraking(brakingBase + kBroadsideBraking * broadside);
}

void CarDrivingStateCrash::OnPathPointReached(const TrackPathPoint& point) {
    RetirementDrivingState::OnPathPointReached(point);
    const int exitIndex = car->pathTracker->GetCurrentFollower().GetExitPathIndex();
    if (point.index >= RaceSession::Current().GetTrackLayouts().GetExitPath(exitIndex).reportPoint) ReportIncident();
}

void CarDrivingStateCrash::OnExitPathEnd() {
    UseLimiters({});
    UseParts({});
}

void CarDrivingStateCrash::ReportIncident() {
    // Later path points and every update at rest call this again; the exchange lets only the first
    // call through.
    if (std::exchange(incidentReported, true)) return;
    PostRaceMessage(RaceMessageKind::Crash, *driverCar);
    RaceSession::Current().raceControl.incidentControl.OnIncident(*driverCar);
}

void CarDrivingStateCrash::Serialise(Archive& archive) {
    archive("spinAngle", spinAngle)("targetAngle", targetAngle)("brakingBase", brakingBase);
    archive("incidentReported", incidentReported);
}

void CarDrivingStateStopped::OnEnter() {
    UseLimiters({});
    UseParts({});
    // The limiters are gone by now, so the car is halted by this flag and not by braking.
    car->moving = false;
    car->sessionStateMachine->ChangeStateById(CarSessionStateId::Idle);
}

}  // namespace undercut
