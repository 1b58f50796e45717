/*
 * Drives a car at racing pace and moves it between plain racing, attacking, defending and limping
 * along. Every update checks for a reason to leave, while straights and corners bring the
 * decisions about attacks and incidents. An attack that is refused reaches the rival as a
 * challenge, which can make it defend. The other three states derive from plain racing and share
 * its setup and transition checks, but leave its attack and incident decisions alone. Whoever
 * switches a car to attacking must set the target first, because the update dereferences it.
 */
#include "model/race/driving/RacingStates.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarIncidentLimits.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/control/IncidentControl.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/driving/OvertakeResolver.h"
#include "model/race/driving/YieldingStates.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/RaceMessageKind.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/CarRaceStatePaths.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/TrackPath.h"
#include "model/race/tyres/TyreFailureSchedule.h"

namespace undercut {

namespace {

// Read only when a corner is entered, so an attack can last well beyond this before it is given
// up.
constexpr float kMinAttackSeconds = 8;
constexpr float kMaxAttackSeconds = 20;
constexpr int kAttackDecisionsPerLap = 3;  // In corners; every straight brings another.

}  // namespace

void CarDrivingStateRacing::OnEnter() {
    StartRacing({});
}

void CarDrivingStateRacing::StartRacing(std::initializer_list<RaceStatePartId> furtherParts) {
    UseRacingLimiters();
    UseRacingParts(furtherParts);
    // Redrawn at every entry into one of these states, so the gap a car keeps in a race varies
    // between 0.5 and 0.85 of the car spacing. Outside a race it is two full spacings.
    followDistance = RaceCar::kCarSpacing * (RaceSession::Current().IsRace() ? RandomUtil::RangeFloat(0.5f, 0.85f) : 2);
}

// Subclasses inherit the event handlers below, so these ask the state machine which state is
// active before they decide anything.
bool CarDrivingStateRacing::IsPlainRacing() const {
    return car->drivingStateMachine->IsState(DrivingStateId::Racing);
}

// The checks don't exclude each other: a car with a flagged component that is also about to be
// lapped requests both states, in the order below. Outside a race only the switch to the untimed
// lap applies.
void CarDrivingStateRacing::CheckTransitions() {
    const CarLapTiming& timing = *driverCar->lapTiming;
    // A finished run counts only on the in lap and before the pit category begins; from there the
    // session states are in charge of the car.
    const bool runIsOver =
        timing.currentLap->isInLap && !car->sessionStateMachine->IsInPitCategory() && driverCar->runState->IsFinished();
    if (timing.finished || runIsOver) SwitchTo(DrivingStateId::UntimedLap);
    if (timing.finished || !RaceSession::Current().IsRace()) return;

    if (car->timeCosts->anyComponentFlagged) SwitchTo(DrivingStateId::SlowCar);
    if (CarDrivingStateBlueFlag::ShouldEnter(*driverCar)) SwitchTo(DrivingStateId::BlueFlag);
    if (CarDrivingStateLetTeammatePass::ShouldEnter(*driverCar)) SwitchTo(DrivingStateId::LetTeammatePass);
}

// A car that is already attacking, defending or limping ignores the challenge. The attacker is
// stored before the switch, so the defending state has it from its first moment.
void CarDrivingStateRacing::OnChallenged(DriverCar& attacker) {
    if (!IsPlainRacing()) return;
    car->drivingStateMachine->GetState<CarDrivingStateDefend>().attacker = attacker;
    SwitchTo(DrivingStateId::Defend);
}

void CarDrivingStateRacing::OnPathPointReached(const TrackPathPoint& point) {
    DriverDrivingState::OnPathPointReached(point);
    CheckRunWide(point);
}

// There is no check for plain racing here, so an attacking or defending car can run wide as well.
// The scheduled failure is consumed only when an eligible car reaches a heavy braking point; until
// then it stays pending.
void CarDrivingStateRacing::CheckRunWide(const TrackPathPoint& point) {
    TyreFailureSchedule& schedule = RaceSession::Current().raceControl.tyreFailureSchedule;
    if (!point.heavyBrakingPoint || !schedule.CanFail(*driverCar)) return;
    driverCar->incidentLimits->ResetKind(RiskKind::Failure);
    SwitchTo(DrivingStateId::RunWide);
    schedule.Consume();
}

void CarDrivingStateRacing::OnStraightEntered(const TrackStraight&) {
    if (IsPlainRacing()) TryAttack();
}

void CarDrivingStateRacing::OnCornerEntered(const TrackCorner&) {
    if (!IsPlainRacing()) return;
    CheckIncident();
    // The interval starts at 0, so the first corner brings a decision at once. After that a path
    // with 16 corners gives 16 / 3 = 5, a decision at every fifth corner. With fewer than three
    // corners the result is 0 and every corner decides.
    if (++cornerCount < cornersPerDecision) return;
    TryAttack();
    cornerCount = 0;
    cornersPerDecision = Count(car->pathTracker->GetCurrentPath().corners) / kAttackDecisionsPerLap;
}

void CarDrivingStateRacing::CheckIncident() {
    RaceSession& session = RaceSession::Current();
    IncidentControl& incidents = session.raceControl.incidentControl;
    // The order matters: the incident is consumed by the last test, so a car off the racing line
    // must be ruled out before it.
    if (!car->pathTracker->IsOnRacingLine() || !incidents.TryConsumeIncident(*driverCar, false)) return;

    // Without an exit path the car has nowhere to spin off to, so it stops at once and the
    // incident is reported here. Otherwise it is only marked as retired, and only if it was given
    // the path; OnSessionStateChanged may still lift that mark.
    if (!session.GetTrackLayouts().HasEnabledExitPath()) {
        incidents.AddToCurrentSlot(-1);
        SwitchTo(DrivingStateId::Stopped);
        incidents.OnIncident(*driverCar);
    } else if (car->raceState->GetComponent<CarRaceStatePaths>().SendToPath(PathId::Retirement)) {
        driverCar->runState->SetStatus(RunStatus::Retired);
    }
}

void CarDrivingStateRacing::TryAttack() {
    const CarPathTracker& tracker = *car->pathTracker;
    RaceCar* ahead = tracker.traffic.GetNearestAhead();
    DriverCar* rival = ahead ? ahead->AsDriverCar() : nullptr;
    // A car ahead without a DriverCar, such as a safety car, is never attacked, nor is one that is
    // near but not blocking.
    if (!rival || !tracker.traffic.IsBlockedBy(*rival) || !RaceSession::Current().IsRace()) return;

    if (OvertakeResolver::TryOvertake(*driverCar, *rival, tracker.GetCurrentCorner(), tracker.GetCurrentStraight())) {
        car->drivingStateMachine->GetState<CarDrivingStateAttack>().SetTarget(*rival);
        SwitchTo(DrivingStateId::Attack);
    } else {
        // Even a refused attack has an effect: a rival in plain racing starts to defend.
        rival->OnChallenged(*driverCar);
    }
}

void CarDrivingStateRacing::OnSessionStateChanged(SessionState state) {
    DriverDrivingState::OnSessionStateChanged(state);
    // Nobody crashes at that pace: a car that was about to is spared.
    CarRunState& runState = *driverCar->runState;
    if (RaceSession::Current().IsFullyNeutralised() && runState.GetStatus() == RunStatus::Retired)
        runState.ClearStatus();
}

void CarDrivingStateRacing::Serialise(Archive& archive) {
    archive("cornerCount", cornerCount)("cornersPerDecision", cornersPerDecision)("followDistance", followDistance);
}

// The target is set before the lap counts are compared, so lapping a car still works as an attack
// and merely goes unannounced. If both cars are the player's, only the attacker's message is
// posted.
void CarDrivingStateAttack::SetTarget(DriverCar& newTarget) {
    target = newTarget;
    if (driverCar->lapTiming->GetLapCount() != newTarget.lapTiming->GetLapCount()) return;
    if (driverCar->IsPlayerCar()) {
        PostRaceMessage(RaceMessageKind::Attacking, *driverCar, &newTarget);
    } else if (newTarget.IsPlayerCar()) {
        PostRaceMessage(RaceMessageKind::UnderAttack, newTarget, driverCar);
    }
}

DriverCar* CarDrivingStateAttack::GetTarget() const {
    return target;
}

void CarDrivingStateAttack::OnEnter() {
    StartRacing({RaceStatePartId::OvertakeLane});
    attackTime = 0;
}

// Ends the attack once the target is behind or after more than 20 seconds. OnCornerEntered can end
// it sooner: if the target has pulled clear, a corner at 6 seconds changes nothing, but one at 9
// seconds returns the car to racing.
void CarDrivingStateAttack::Update() {
    attackTime += GameClock::GetDeltaTime();
    if (car->pathTracker->traffic.IsBehind(*target) || attackTime > kMaxAttackSeconds) SwitchTo(DrivingStateId::Racing);
    CheckTransitions();
}

void CarDrivingStateAttack::OnCornerEntered(const TrackCorner&) {
    if (attackTime > kMinAttackSeconds && !car->pathTracker->traffic.IsBlockedBy(*target))
        SwitchTo(DrivingStateId::Racing);
}

void CarDrivingStateAttack::Serialise(Archive& archive) {
    CarDrivingStateRacing::Serialise(archive);
    archive("target", target)("attackTime", attackTime);
}

void CarDrivingStateDefend::OnEnter() {
    StartRacing({RaceStatePartId::DefendLine});
}

// Replaces the inherited handler, so the straight that ends the defence brings no attack decision
// from this state.
void CarDrivingStateDefend::OnStraightEntered(const TrackStraight&) {
    SwitchTo(DrivingStateId::Racing);
}

void CarDrivingStateDefend::Serialise(Archive& archive) {
    CarDrivingStateRacing::Serialise(archive);
    archive("attacker", attacker);
}

// OnExit has to restore the holding of position, or the car would go on ceding its place after it
// recovers.
void CarDrivingStateSlowCar::OnEnter() {
    StartRacing({RaceStatePartId::GiveWay});
    SetHoldsPosition(false);
}

void CarDrivingStateSlowCar::OnExit() {
    SetHoldsPosition(true);
}

void CarDrivingStateSlowCar::Update() {
    if (!car->timeCosts->anyComponentFlagged) SwitchTo(DrivingStateId::Racing);
    CheckTransitions();
}

}  // namespace undercut
