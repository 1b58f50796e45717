#pragma once

#include <limits>

#include "model/race/limiters/CarSpeedLimiter.h"

namespace undercut {

class Archive;

/// Brakes in time for the next corner, holds the corner's speed and lets go at its middle.
class CornerSpeedLimiter : public CarSpeedLimiter {
public:
    enum class Phase { Free = 0, Braking = 1, Cornering = 2 };

    using CarSpeedLimiter::CarSpeedLimiter;

    float GetLimit() override;
    void OnPathSelected() override;
    void OnPathPointReached(const TrackPathPoint& point) override;
    void Serialise(Archive& archive);

    Phase GetPhase() const { return phase; }
    /// Looks the next corner's speed up again, as is needed when the car's pace changes.
    void RefreshCornerSpeed();
    float GetDistanceToCorner() const;
    /// The corner's speed, less what a racing car loses by being off the line.
    float GetTargetCornerSpeed() const;

private:
    void Release();

    Phase phase = Phase::Free;
    float cornerSpeed = std::numeric_limits<float>::max();
};

}  // namespace undercut
