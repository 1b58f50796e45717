#pragma once

#include "model/race/limiters/CarSpeedLimiter.h"

namespace undercut {

/// Keeps a car from driving into those ahead of it, unless it is far enough to their side and may pass.
class TrafficSpeedLimiter : public CarSpeedLimiter {
public:
    using CarSpeedLimiter::CarSpeedLimiter;

    float GetLimit() override;

private:
    bool Applies() const;
    float Follow(const RaceCar& other, float gap);
};

}  // namespace undercut
