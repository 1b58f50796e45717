/*
 * Picks a limit from the path that the car is on, and on the racing line also from its driving
 * state. Where the car has to slow within a path, the limit comes from the distance left, and the
 * helpers request the braking on the owner as well. GetLimit therefore acts on the car and does
 * not merely report a number.
 */
#include "model/race/limiters/PathSpeedLimiter.h"

#include <algorithm>

#include "base/Math.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/track/TrackPath.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

constexpr float kYieldingSpeedShare = 0.75f;

float GetPitLimit() {
    return RaceSession::Current().championship->rules.pitLaneSpeedLimit;
}

}  // namespace

float PathSpeedLimiter::GetLimit() {
    const CarDrivingStateMachine& driving = *owner->drivingStateMachine;
    const float topSpeed = owner->GetTopSpeed();
    switch (owner->pathTracker->GetCurrentPathId()) {
        case PathId::RacingLine: {
            const bool yielding =
                driving.IsState(DrivingStateId::BlueFlag) || driving.IsState(DrivingStateId::LetTeammatePass);
            return yielding ? kYieldingSpeedShare * topSpeed : topSpeed;
        }
        case PathId::PitEntry: return BrakeForPitLane(GetPitLimit());
        case PathId::PitLane:
        case PathId::GaragePathB: return GetPitLimit();
        case PathId::PitExit:
            // The pit limit holds for the first half of the exit path only.
            return owner->pathTracker->GetLapFraction(PathId::PitExit) < 0.5f ? GetPitLimit() : topSpeed;
        case PathId::GaragePathA:
        // Far from the end the pit limit is the lower of the two; close to it the stopping limit
        // takes over.
        case PathId::BoxPathA: return std::min(StopAtPathEnd(), GetPitLimit());
        case PathId::BoxPathB: return RaceCar::kSlowSpeed;
        case PathId::Retirement: break;
    }
    return topSpeed;
}

float PathSpeedLimiter::GetRemainingDistance() const {
    const CarPathTracker& tracker = *owner->pathTracker;
    // Never quite 0, since braking rates are divided by it.
    return std::max(tracker.GetCurrentPath().lineA.length - tracker.GetDistanceAlong(tracker.GetCurrentPathId()),
                    0.01f);
}

// Leaves the car free until braking can wait no longer. At 70 m/s with a limit of 20, 150 m need
// 50 * 70 / 150 = 23.3 and 100 m need 35, so a braking rate of 30 is exceeded between the two. The
// request may be above the normal rate.
float PathSpeedLimiter::BrakeForPitLane(float pitLimit) {
    const float needed = (owner->speed - pitLimit) * owner->speed / GetRemainingDistance();
    if (needed <= owner->GetBrakingRate()) return owner->GetTopSpeed();
    owner->RequestBraking(needed);
    return pitLimit;
}

float PathSpeedLimiter::StopAtPathEnd() {
    const float remaining = GetRemainingDistance();
    // Speed squared over distance is twice the steady deceleration that would stop the car there:
    // 10 m/s with 20 m left asks for 5.
    owner->RequestBraking(Math::Square(owner->speed) / remaining);
    // Falls in proportion to the distance left: with a top speed of 90 on a 60 m path, 3 m from
    // the end give 4.5.
    return owner->GetTopSpeed() * remaining / owner->pathTracker->GetCurrentPath().lineA.length;
}

}  // namespace undercut
