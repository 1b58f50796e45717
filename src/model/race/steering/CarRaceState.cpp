/*
 * Turns the wishes of a car's enabled parts into a change of heading at each update. The parts
 * write into two profiles across the road, one of desire and one of obstruction, and the best
 * reachable sample becomes a target offset from the racing line. That target is limited to the
 * road, then a controller and the path's tangent give the turn, capped by a maximum rate. The
 * choice is reused while its inputs stay the same, but the limiting and steering run at every
 * update.
 */
#include "model/race/steering/CarRaceState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "model/game/GameClock.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/paths/PathFollower.h"
#include "model/race/steering/CarRaceStatePart.h"
#include "model/race/steering/CarRaceStatePaths.h"
#include "model/race/steering/LateralProfile.h"
#include "model/race/steering/SteeringParts.h"
#include "model/race/track/TrackPath.h"

namespace undercut {

namespace {

constexpr float kMaxTurnRate = 180;  // Degrees per second, as are the next two.
constexpr float kPitTurnRate = 280;
constexpr float kSteeringLimit = 180;
constexpr float kFullLockSpeed = 55;  // m/s.
constexpr float kBlockThreshold = 0.75f;

using BlockedSamples = std::array<bool, LateralProfile::kSampleCount>;

/// A car in the clear cannot reach what lies beyond another car; one that is boxed in may go anywhere that is free.
BlockedSamples FindBlockedSamples(const LateralProfile& obstruction, int own) {
    BlockedSamples blocked{};
    // Example: with the car's own sample clear and the one two to its right at 0.8, that sample
    // and all beyond it are blocked. If its own sample is at 0.75 or more, blocking no longer
    // spreads and each sample is judged alone.
    blocked[own] = obstruction.Get(own) >= kBlockThreshold;
    for (const int side : {-1, 1}) {
        for (int i = own + side; i >= 0 && i < LateralProfile::kSampleCount; i += side) {
            blocked[i] = obstruction.Get(i) >= kBlockThreshold || (blocked[i - side] && !blocked[own]);
        }
    }
    return blocked;
}

int FindBestSample(const LateralProfile& net, const BlockedSamples& blocked, int own) {
    int best = -1;
    for (int i = 0; i < LateralProfile::kSampleCount; ++i) {
        if (blocked[i]) continue;
        const bool tie = net.Get(i) == net.Get(best);
        // Equal values go to the sample nearer the car: from 5, a tie between 2 and 6 gives 6. At
        // equal distance the lower index stays, so 3 beats 7.
        if (best < 0 || (tie ? std::abs(own - i) < std::abs(best - i) : net.Get(i) > net.Get(best))) best = i;
    }
    // With everything blocked the car keeps its own sample.
    return best < 0 ? own : best;
}

}  // namespace

// The order here is the order of RaceStatePartId. GetPart indexes by it, GetComponent casts on the
// strength of it, and Serialise names the saved parts by it.
CarRaceState::CarRaceState(RaceCar& owner)
    : car(owner), parts{std::make_unique<CentreNudgePart>(owner),   std::make_unique<TrafficAvoidancePart>(owner),
                        std::make_unique<CarRaceStatePaths>(owner), std::make_unique<RunWideTargetPart>(owner),
                        std::make_unique<FixedTargetPart>(owner),   std::make_unique<DefendLinePart>(owner),
                        std::make_unique<OvertakeLanePart>(owner),  std::make_unique<GiveWayPart>(owner)} {}

CarRaceState::~CarRaceState() = default;

void CarRaceState::Update() {
    LateralProfile desire;
    LateralProfile obstruction;
    // Done at each update, so EnableOnly cannot silence this part for longer than until the next
    // one. It also runs the part's OnEnable each time.
    GetPart(RaceStatePartId::CentreNudge).SetEnabled(true);
    for (const auto& part : parts) {
        if (part->IsEnabled()) part->Contribute(desire, obstruction);
    }

    const int own = LateralProfile::IndexOf(car->pathTracker->GetLateralOffset());
    // The offset is compared by sample, so drifting within one sample keeps the old answer.
    if (!lastChoice || lastChoice->own != own || !lastChoice->desire.IsIdentical(desire) ||
        !lastChoice->obstruction.IsIdentical(obstruction)) {
        lastChoice = {desire, obstruction, own, ChooseTargetFrom(desire, obstruction, own)};
    }
    SteerTowards(KeepOnRoad(lastChoice->target));
}

float CarRaceState::ChooseTarget(const LateralProfile& desire, const LateralProfile& obstruction, float offset) {
    return ChooseTargetFrom(desire, obstruction, LateralProfile::IndexOf(offset));
}

float CarRaceState::ChooseTargetFrom(const LateralProfile& desire, const LateralProfile& obstruction, int own) {
    const BlockedSamples blocked = FindBlockedSamples(obstruction, own);

    LateralProfile net;
    for (int i = 0; i < LateralProfile::kSampleCount; ++i) {
        // Desire 0.8 against obstruction 0.3 leaves 0.5; where obstruction is the greater, the
        // result is 0.
        if (!blocked[i]) net.Set(i, Math::Clamp01(desire.Get(i) - obstruction.Get(i)));
    }
    // Smoothing mixes neighbouring samples, so FindBestSample still checks the blocked list and
    // does not rely on these values.
    net.Smooth();

    constexpr int middle = LateralProfile::kSampleCount / 2;
    const int best = FindBestSample(net, blocked, own);
    // Off the middle only the side counts, and the target is a full half width that way;
    // KeepOnRoad then brings it in. Only the middle sample yields a finer place.
    return best < middle ? -1 : best > middle ? 1 : net.FindSlopeCrossing(best);
}

/// Targets are measured from the racing line, which itself swings from one side of the road to the other.
float CarRaceState::KeepOnRoad(float target) const {
    const float halfCar = car->GetWidthFraction();
    if (std::abs(target) < halfCar) return target;
    const float centre = car->pathTracker->GetCurrentFollower().GetCentreOffset();
    // With the centre at 0.3 and a half car of 0.2 the range is -0.5 to 1.1, so a target of -1
    // becomes -0.5 while 1 stays.
    return Math::Clamp(target, centre - 1 + halfCar, centre + 1 - halfCar);
}

void CarRaceState::SteerTowards(float target) {
    const PathFollower& follower = car->pathTracker->GetCurrentFollower();
    const float stepTime = GameClock::GetDeltaTime();
    const float error = (target - follower.lateralOffset) * follower.GetPath().halfWidth * 2;
    // The same angle moves a faster car further; with less lock at speed the controller does not overshoot each step.
    const float lock = kFullLockSpeed / std::max(car->speed, kFullLockSpeed);
    const float correction = lock * Math::Clamp(steering.Step(error, stepTime), -kSteeringLimit, kSteeringLimit);

    // The car turns about the vertical only; the road gives it its height.
    const Vector3& forward = car->transformState.GetForward();
    const Vector3& tangent = follower.projection.tangent;
    // The signed angle, seen from above, from the car's heading to the path's direction; slopes do
    // not affect it.
    const float toTangent =
        std::atan2(Vector3::Cross(forward, tangent).y, Vector2::Dot(forward.XZ(), tangent.XZ())) * Math::Rad2Deg;

    const float maxTurn = (car->sessionStateMachine->IsInPitCategory() ? kPitTurnRate : kMaxTurnRate) * stepTime;
    // The correction is a rate and is scaled by the step, while the tangent angle is wanted whole,
    // so the cap applies to their sum. A step of 0.02 s allows 3.6 degrees, or 5.6 in the pits.
    const float turn = Math::Clamp(correction * stepTime + toTangent, -maxTurn, maxTurn) * Math::Deg2Rad;
    const float sine = std::sin(turn);
    const float cosine = std::cos(turn);
    car->transformState.SetForward({forward.x * cosine + forward.z * sine, 0, forward.z * cosine - forward.x * sine});
}

void CarRaceState::EnableOnly(std::initializer_list<RaceStatePartId> ids) {
    // A listed part that was already on is switched off and on again, so its OnEnable runs anew.
    for (const auto& part : parts) part->SetEnabled(false);
    for (const RaceStatePartId id : ids) GetPart(id).SetEnabled(true);
}

CarRaceStatePart& CarRaceState::GetPart(RaceStatePartId id) const {
    return *At(parts, id);
}

void CarRaceState::Serialise(Archive& archive) {
    archive("steering", steering);
    for (int id = 0; id < kPartCount; ++id) archive("part" + std::to_string(id), *parts[id]);
}

}  // namespace undercut
