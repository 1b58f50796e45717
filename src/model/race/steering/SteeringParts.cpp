/*
 * Draws the wishes of the separate steering parts into the profiles that Contribute is given.
 * Parts that aim for one place do so with SetPeak, which replaces what the desire profile held;
 * those that steer round a car use AddCarInfluence, which takes the obstruction profile too. A
 * part that finds no car to react to leaves both as they were.
 */
#include "model/race/steering/SteeringParts.h"

#include <utility>

#include "base/Archive.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/driving/RacingStates.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/paths/NearbyCars.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/LateralProfile.h"

namespace undercut {

namespace {

// How strongly each part draws its wish.
constexpr float kNudgeCentreHeight = 0.3f;
constexpr float kNudgeHeight = 0.85f;
constexpr float kFixedTargetHeight = 1.0f;
constexpr float kDefendLineHeight = 0.8f;
constexpr float kGiveWayHeight = 1.0f;

}  // namespace

void CentreNudgePart::Request(float position) {
    requestedPosition = position;
    pending = true;
}

void CentreNudgePart::Contribute(LateralProfile& desire, LateralProfile&) {
    // Reading the request also clears it, so it holds for one step and must be made again to last.
    if (std::exchange(pending, false)) {
        desire.SetPeak(requestedPosition, kNudgeHeight);
    } else {
        // Every car without a request wants this at every step.
        static const LateralProfile centre = [] {
            LateralProfile peak;
            // Gives 0, 0.15, 0.3, 0.15 and 0 from left to right.
            peak.SetPeak(0, kNudgeCentreHeight);
            return peak;
        }();
        desire = centre;
    }
}

void TrafficAvoidancePart::Contribute(LateralProfile& desire, LateralProfile& obstruction) {
    if (car->sessionStateMachine->IsInPitCategory()) return;
    if (car->drivingStateMachine->IsState(DrivingStateId::UntimedLap) && !RaceSession::Current().IsRace()) return;
    for (const Ref<RaceCar>& other : car->pathTracker->traffic.GetCars()) {
        if (IsRelevant(*other)) AddCarInfluence(desire, obstruction, *other);
    }
}

// A car alongside counts whatever its state. One that blocks the way but holds its position counts
// only if this car can overtake.
bool TrafficAvoidancePart::IsRelevant(const RaceCar& other) const {
    const NearbyCars& traffic = car->pathTracker->traffic;
    if (traffic.IsAlongside(other)) return true;
    return traffic.IsBlockedBy(other) &&
           (!other.drivingStateMachine->holdsPosition || car->drivingStateMachine->CanOvertake());
}

void FixedTargetPart::Contribute(LateralProfile& desire, LateralProfile&) {
    desire.SetPeak(target, kFixedTargetHeight);
}

void FixedTargetPart::Serialise(Archive& archive) {
    CarRaceStatePart::Serialise(archive);
    archive("target", target);
}

void DefendLinePart::Contribute(LateralProfile& desire, LateralProfile&) {
    const DriverCar* attacker = car->drivingStateMachine->GetState<CarDrivingStateDefend>().attacker;
    if (attacker) desire.SetPeak(attacker->pathTracker->GetLateralOffset(), kDefendLineHeight);
}

void OvertakeLanePart::Contribute(LateralProfile& desire, LateralProfile& obstruction) {
    const DriverCar* target = car->drivingStateMachine->GetState<CarDrivingStateAttack>().GetTarget();
    if (target) AddCarInfluence(desire, obstruction, *target);
}

void GiveWayPart::OnEnable() {
    const RaceCar* behind = car->pathTracker->traffic.GetNearestBehind();
    const float theirOffset = behind ? behind->pathTracker->GetLateralOffset() : 0;
    // Chosen on enabling and then kept, so the car does not change sides while it gives way. With
    // the other car at -0.2 and this one at 0.1 it takes the right edge, 1. Without a car behind,
    // the middle stands in for it, and a tie goes left.
    edge = theirOffset < car->pathTracker->GetLateralOffset() ? 1 : -1;
}

void GiveWayPart::Contribute(LateralProfile& desire, LateralProfile&) {
    if (car->pathTracker->IsOnRacingLine()) desire.SetPeak(edge, kGiveWayHeight);
}

void GiveWayPart::Serialise(Archive& archive) {
    CarRaceStatePart::Serialise(archive);
    archive("edge", edge);
}

}  // namespace undercut
