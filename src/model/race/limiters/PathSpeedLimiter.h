#pragma once

#include "model/race/limiters/CarSpeedLimiter.h"

namespace undercut {

/// Keeps the pit limit, stops the car at its box or bay, and slows it while it lets another car by.
class PathSpeedLimiter : public CarSpeedLimiter {
public:
    using CarSpeedLimiter::CarSpeedLimiter;

    float GetLimit() override;

private:
    float GetRemainingDistance() const;
    float BrakeForPitLane(float pitLimit);
    float StopAtPathEnd();
};

}  // namespace undercut
