#pragma once

#include "base/DateTime.h"

namespace undercut {

class CarStatBlock;

/// A distance covered at one constant acceleration.
struct SpeedPhase {
    TimeSpan GetDuration() const;
    float GetSpeedAtDistance(float x) const;
    TimeSpan GetTimeAtDistance(float x) const;

    float distance = 0;
    float startSpeed = 0;
    float endSpeed = 0;
};

/// A car's motion over one stretch, in up to three phases: accelerate, hold, brake.
class SpeedProfile {
public:
    /// As fast as the car can, leaving at the speed nearest to `exit` that it can reach.
    static SpeedProfile Init(const CarStatBlock& car, float entry, float exit, float distance);
    /// Accelerates up to `target` and holds it. A car that comes in faster is not slowed.
    static SpeedProfile InitToward(const CarStatBlock& car, float entry, float distance, float target);
    static SpeedProfile InitAccelerate(const CarStatBlock& car, float entry, float distance);
    static SpeedProfile InitConstant(float speed, float distance);

    TimeSpan GetTotalTime() const;
    float GetTotalDistance() const;
    TimeSpan GetTimeAtDistance(float x) const;
    float GetSpeedAtDistance(float x) const;

    float entrySpeed = 0;
    float topSpeed = 0;
    float exitSpeed = 0;
    SpeedPhase accelPhase, cruisePhase, brakePhase;

private:
    static SpeedProfile Build(const CarStatBlock& car, float entry, float top, float exit, float distance);
    void SnapToTopSpeed();
    void WarnIfOutside(float x) const;
};

}  // namespace undercut
