/*
 * Provides the limiters that work from a single figure: a share of the top or corner speed, a
 * stored cap or the session's state. They keep no phase and request no braking, so asking them
 * changes nothing.
 */
#include "model/race/limiters/SimpleSpeedLimiters.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Math.h"
#include "model/database/GameConstants.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/costs/CarTimeCost.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

constexpr float kEasedOffShare = 0.9f;

}  // namespace

float ScaledSpeedLimiter::GetLimit() {
    return kEasedOffShare * owner->GetTopSpeed();
}

float TyreSpeedLimiter::GetLimit() {
    const TrackPathPoint* marker = owner->pathTracker->GetNextCornerPoint();
    // An unlimited value drops out when the lowest limit is taken.
    if (!marker || !marker->corner) return Math::MaxFloat;
    return kEasedOffShare * CarTimeCost::Evaluate(owner->timeCosts->current, *marker->corner);
}

float TopSpeedLimiter::GetLimit() {
    return owner->GetTopSpeed();
}

void SpeedCapLimiter::SetCap(float speed) {
    // The floor is applied on writing, so GetLimit can return the cap as it is: 0 is stored as 5,
    // and 12 stays 12.
    cap = std::max(speed, kLowestCap);
}

void SpeedCapLimiter::Serialise(Archive& archive) {
    archive("cap", cap);
}

float NeutralisationSpeedLimiter::GetLimit() {
    switch (RaceSession::Current().state) {
        // neutralSpeed has to be written before this state applies, as its initial 0 would hold
        // the car at rest.
        case SessionState::SafetyCar: return GameUtility::MphToMetresPerSecond(neutralSpeed);
        case SessionState::Stoppage: return GameUtility::MphToMetresPerSecond(GameConstants::safetyCarSpeedMph);
        default: return owner->GetTopSpeed();
    }
}

void NeutralisationSpeedLimiter::Serialise(Archive& archive) {
    archive("neutralSpeed", neutralSpeed);
}

}  // namespace undercut
