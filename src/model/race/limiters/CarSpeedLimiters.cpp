/*
 * Builds a car's limiters and reduces the enabled ones to one target speed. Path events go to
 * every limiter, enabled or not, so that one switched on later already knows the current path and
 * corner. Asking a limiter for its limit can change it or the car, since some move through phases
 * or request braking.
 */
#include "model/race/limiters/CarSpeedLimiters.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/limiters/CarSpeedLimiter.h"
#include "model/race/limiters/CornerSpeedLimiter.h"
#include "model/race/limiters/PathSpeedLimiter.h"
#include "model/race/limiters/SimpleSpeedLimiters.h"
#include "model/race/limiters/TrafficSpeedLimiter.h"

namespace undercut {

// The order must match the values of SpeedLimiterId. GetLimiter indexes by id and the typed
// getters cast without a check, so a swapped entry would be used as the wrong class.
CarSpeedLimiters::CarSpeedLimiters(RaceCar& owner)
    : car(owner),
      limiters{std::make_unique<CornerSpeedLimiter>(owner),
               std::make_unique<TrafficSpeedLimiter>(owner),
               std::make_unique<ScaledSpeedLimiter>(owner),
               std::make_unique<PathSpeedLimiter>(owner),
               std::make_unique<NeutralisationSpeedLimiter>(owner),
               std::make_unique<TyreSpeedLimiter>(owner),
               std::make_unique<StopSpeedLimiter>(owner),
               std::make_unique<TopSpeedLimiter>(owner),
               std::make_unique<SpeedCapLimiter>(owner)} {}

// Defined here because the header only declares CarSpeedLimiter, and unique_ptr needs the complete
// type to delete it.
CarSpeedLimiters::~CarSpeedLimiters() = default;

float CarSpeedLimiters::ComputeTargetSpeed() {
    float target = car->GetTopSpeed();
    // A disabled limiter is not asked at all, so it requests no braking and its phase stands
    // still. With a top speed of 90 and limits of 60 and 55 the target is 55; with none enabled it
    // stays 90.
    for (int id = 0; id < kLimiterCount; ++id) {
        if (enabled[id]) target = std::min(target, limiters[id]->GetLimit());
    }
    return target;
}

void CarSpeedLimiters::EnableOnly(std::initializer_list<SpeedLimiterId> ids) {
    enabled = {};
    for (const SpeedLimiterId id : ids) SetEnabled(id, true);
}

void CarSpeedLimiters::SetEnabled(SpeedLimiterId id, bool flag) {
    At(enabled, id) = flag;
}

bool CarSpeedLimiters::IsEnabled(SpeedLimiterId id) const {
    return At(enabled, id);
}

CarSpeedLimiter& CarSpeedLimiters::GetLimiter(SpeedLimiterId id) const {
    return *At(limiters, id);
}

CornerSpeedLimiter& CarSpeedLimiters::GetCornerLimiter() const {
    return static_cast<CornerSpeedLimiter&>(GetLimiter(SpeedLimiterId::Corner));
}

NeutralisationSpeedLimiter& CarSpeedLimiters::GetNeutralisationLimiter() const {
    return static_cast<NeutralisationSpeedLimiter&>(GetLimiter(SpeedLimiterId::Neutralisation));
}

SpeedCapLimiter& CarSpeedLimiters::GetSpeedCapLimiter() const {
    return static_cast<SpeedCapLimiter&>(GetLimiter(SpeedLimiterId::SpeedCap));
}

void CarSpeedLimiters::OnPathSelected() {
    for (const auto& limiter : limiters) limiter->OnPathSelected();
}

void CarSpeedLimiters::OnPathPointReached(const TrackPathPoint& point) {
    for (const auto& limiter : limiters) limiter->OnPathPointReached(point);
}

// The limiters left out have no fields of their own beyond the owner.
void CarSpeedLimiters::Serialise(Archive& archive) {
    archive("enabled", enabled)("corner", GetCornerLimiter())("neutralisation", GetNeutralisationLimiter());
    archive("speedCap", GetSpeedCapLimiter());
}

}  // namespace undercut
