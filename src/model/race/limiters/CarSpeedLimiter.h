#pragma once

#include "base/Ref.h"

namespace undercut {

class RaceCar;
struct TrackPathPoint;

/// One reason for a car to go slower than it can. It may also ask the car to brake harder.
class CarSpeedLimiter {
public:
    explicit CarSpeedLimiter(RaceCar& car);
    virtual ~CarSpeedLimiter() = default;

    /// The highest speed in m/s that it allows in this sub-step.
    virtual float GetLimit() = 0;

    // Sent whether or not the limiter is enabled.
    virtual void OnPathSelected() {}
    virtual void OnPathPointReached(const TrackPathPoint&) {}

protected:
    Ref<RaceCar> owner;
};

}  // namespace undercut
