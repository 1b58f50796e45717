/*
 * Slows the car for the next corner in three phases that persist between calls. While free, the
 * car may gain one step's acceleration; once the braking it needs exceeds its braking rate, each
 * call takes off one step's worth of speed, and from the target downwards it holds the corner's
 * speed. A new path or the end of a corner frees it again and looks up the next corner. GetLimit
 * advances the phase, so it is more than a query.
 */
#include "model/race/limiters/CornerSpeedLimiter.h"

#include <algorithm>
#include <cmath>

#include "base/Archive.h"
#include "base/Easing.h"
#include "base/Math.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/costs/CarTimeCost.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/CarRaceStatePart.h"
#include "model/race/track/TrackPath.h"
#include "model/race/track/TrackPathPoint.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

constexpr float kOffLineLoss = GameUtility::MphToMetresPerSecond(12);
constexpr float kGivingWayLossFactor = 1.3f;
constexpr float kLowestCornerShare = 0.7f;

}  // namespace

float CornerSpeedLimiter::GetLimit() {
    const float speed = owner->speed;
    const float stepTime = GameClock::GetDeltaTime();
    const float target = GetTargetCornerSpeed();
    // The distance no longer counts here, but the target is still worked out afresh, so a change
    // of lateral offset alters it in mid-corner.
    if (phase == Phase::Cornering) return target;

    // The deceleration that would bring the car down to the corner's speed at the turn-in point.
    const float needed = speed > target ? (speed - target) * speed / GetDistanceToCorner() : 0;
    const float braking = owner->GetBrakingRate();
    // At 80 m/s with a target of 50 and 100 m to go, the need is 30 * 80 / 100 = 24. A braking
    // rate of 30 leaves the car free until less than 80 m remain.
    if (phase == Phase::Free && needed <= braking) return speed + owner->GetAccelerationRate() * stepTime;

    // Once braking has begun it goes on even if the need falls below the braking rate, but then
    // only as hard as needed.
    const float limit = speed - std::min(needed, braking) * stepTime;
    phase = limit <= target ? Phase::Cornering : Phase::Braking;
    return std::max(limit, target);
}

float CornerSpeedLimiter::GetDistanceToCorner() const {
    const CarPathTracker& tracker = *owner->pathTracker;
    // A huge distance makes the needed braking practically zero.
    if (!tracker.GetNextCornerPoint()) return Math::MaxFloat;

    const TrackPathPoint& last = tracker.GetLastPoint();
    const float driven = std::abs(Vector3::Dot(owner->transformState.GetPosition() - last.position, last.tangent));
    // The rest of this segment plus the next point's own distance: 20 m long, 5 m driven and 60 m
    // beyond give 75 m. The floor keeps GetLimit from dividing by zero or a negative distance when
    // the car overshoots.
    return std::max(last.segmentLength - driven + tracker.GetNextPoint().distanceToCorner, 0.01f);
}

float CornerSpeedLimiter::GetTargetCornerSpeed() const {
    const CarPathTracker& tracker = *owner->pathTracker;
    if (!tracker.IsOnRacingLine() || owner->drivingStateMachine->IsState(DrivingStateId::GridStart) ||
        !RaceSession::Current().IsRace()) {
        return cornerSpeed;
    }
    const bool givingWay = owner->raceState->GetPart(RaceStatePartId::GiveWay).IsEnabled();
    const float fullLoss = givingWay ? kOffLineLoss * kGivingWayLossFactor : kOffLineLoss;
    // The side does not matter, only the size of the offset. An offset of 2 costs the full loss,
    // and ExpoOut takes most of it well before that.
    const float loss = Easing::Ease(EaseType::ExpoOut, 0, fullLoss, std::abs(tracker.GetLateralOffset()) / 2);
    // The floor protects slow corners: at 15 m/s the full loss of about 5.4 would leave 9.6, so
    // 10.5 is used.
    return std::max(cornerSpeed - loss, kLowestCornerShare * cornerSpeed);
}

void CornerSpeedLimiter::RefreshCornerSpeed() {
    // Without a corner ahead the speed is unlimited, and GetLimit never starts to brake.
    const TrackPathPoint* marker = owner->pathTracker->GetNextCornerPoint();
    cornerSpeed =
        marker && marker->corner ? CarTimeCost::Evaluate(owner->timeCosts->current, *marker->corner) : Math::MaxFloat;
}

void CornerSpeedLimiter::Release() {
    phase = Phase::Free;
    RefreshCornerSpeed();
}

void CornerSpeedLimiter::OnPathSelected() {
    Release();
}

void CornerSpeedLimiter::OnPathPointReached(const TrackPathPoint& point) {
    if (point.kind == PathPointKind::CornerEnd) Release();
}

void CornerSpeedLimiter::Serialise(Archive& archive) {
    archive.Enum("phase", phase, Phase::Cornering)("cornerSpeed", cornerSpeed);
}

}  // namespace undercut
