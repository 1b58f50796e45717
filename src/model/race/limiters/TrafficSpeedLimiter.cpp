/*
 * Goes through the nearby cars and returns the lowest limit that those ahead on the same line
 * impose. Follow handles one such car: it matches speeds when the gap closes too fast and backs
 * off when the gap is too short. Besides the returned limit, both methods act on the owner through
 * RequestBraking and LowerSpeedLimit. Outside the racing line, and on timed laps outside a race,
 * traffic is ignored.
 */
#include "model/race/limiters/TrafficSpeedLimiter.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingState.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/paths/NearbyCars.h"
#include "model/race/session/RaceSession.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

constexpr float kPassingRoom = 1.5f;  // Times the car's width fraction.
constexpr float kLookAhead = 1.25f;   // Times the follow distance.
constexpr float kLowestBackOffSpeed = GameUtility::MphToMetresPerSecond(30);

}  // namespace

bool TrafficSpeedLimiter::Applies() const {
    const CarPathTracker& tracker = *owner->pathTracker;
    if (!tracker.IsOnRacingLine() || tracker.traffic.GetCars().empty()) return false;
    // A flying lap of the timed session is never spoiled by traffic.
    return RaceSession::Current().IsRace() || owner->drivingStateMachine->IsState(DrivingStateId::UntimedLap);
}

float TrafficSpeedLimiter::GetLimit() {
    float limit = owner->GetTopSpeed();
    if (!Applies()) return limit;

    const CarPathTracker& tracker = *owner->pathTracker;
    const NearbyCars& traffic = tracker.traffic;
    const float passingRoom = kPassingRoom * owner->GetWidthFraction();
    for (const Ref<RaceCar>& near : traffic.GetCars()) {
        const RaceCar& other = *near;
        if (!traffic.IsOnSameLine(other)) continue;
        // Unlike the tests around it, this one ends the whole scan, so the order of the cars
        // matters. Limits already found still count.
        if (!other.inTraffic || other.timeCosts->anyComponentFlagged) break;
        if (!traffic.IsAhead(other)) continue;

        const float lateralGap = std::abs(tracker.GetLateralOffset() - other.pathTracker->GetLateralOffset());
        // Room at the side is not enough by itself; the car must also be allowed to pass. A width
        // fraction of 0.2 asks for a lateral gap of 0.3.
        if (lateralGap >= passingRoom && owner->CanPass(other)) continue;

        const float gap = std::abs(traffic.GetDistanceTo(other)) - RaceCar::kCarSpacing / 2;
        // Follow relies on a gap above 0.
        if (gap <= 0) continue;
        limit = std::min(limit, Follow(other, gap));

        // Applies on top of Follow when a car that may not overtake is very close in a corner: it
        // has to drop below its own present speed.
        if (gap < RaceCar::kCarSpacing && tracker.IsInCorner() && !owner->drivingStateMachine->CanOvertake()) {
            limit = std::min(limit, owner->speed - RaceCar::kSlowSpeed);
            owner->LowerSpeedLimit(owner->speed);
        }
    }
    return limit;
}

float TrafficSpeedLimiter::Follow(const RaceCar& other, float gap) {
    float limit = Math::MaxFloat;
    const float followDistance = owner->drivingStateMachine->GetCurrent().GetFollowDistance();
    const float lookAhead = kLookAhead * followDistance;
    // Also covers a follow distance of 0, which would otherwise divide by zero in the
    // interpolation below.
    if (gap >= lookAhead) return limit;

    if (const float closingSpeed = owner->speed - other.speed; closingSpeed > 0) {
        const float timeToReach = (gap - followDistance) / closingSpeed;
        // Compares the time until the gap shrinks to the follow distance with the time needed to
        // brake to the other's speed. At 70 behind 60, with a gap of 11 and a follow distance of
        // 10, that is 0.1 s against 0.33 s at a braking rate of 30, so the limit becomes 60.
        if (timeToReach < closingSpeed / owner->GetBrakingRate()) {
            // Inside the follow distance the time is zero or negative and gives no usable rate,
            // but the limit still applies.
            if (timeToReach > 0) owner->RequestBraking(closingSpeed / timeToReach);
            limit = other.speed;
        }
    }
    // Blends from the car's own speed at the look-ahead distance to the other's at the follow
    // distance. In the example above the share is (12.5 - 11) / 2.5 = 0.6, which gives 64.
    owner->LowerSpeedLimit(Math::Lerp(owner->speed, other.speed, (lookAhead - gap) / (lookAhead - followDistance)));

    // One m/s slower for each metre short: a gap of 7 instead of 10 behind a car at 60 gives 57.
    const float backOffSpeed = other.speed - (followDistance - gap);
    if (gap < followDistance && backOffSpeed > kLowestBackOffSpeed) limit = std::min(limit, backOffSpeed);
    return limit;
}

}  // namespace undercut
