#pragma once

#include "model/race/limiters/CarSpeedLimiter.h"

namespace undercut {

class Archive;

/// Nine tenths of the car's top speed.
class ScaledSpeedLimiter : public CarSpeedLimiter {
public:
    using CarSpeedLimiter::CarSpeedLimiter;
    float GetLimit() override;
};

/// Nine tenths of the speed that the tyres allow in the next corner.
class TyreSpeedLimiter : public CarSpeedLimiter {
public:
    using CarSpeedLimiter::CarSpeedLimiter;
    float GetLimit() override;
};

/// Holds the car at a standstill.
class StopSpeedLimiter : public CarSpeedLimiter {
public:
    using CarSpeedLimiter::CarSpeedLimiter;
    float GetLimit() override { return 0; }
};

/// The car's top speed.
class TopSpeedLimiter : public CarSpeedLimiter {
public:
    using CarSpeedLimiter::CarSpeedLimiter;
    float GetLimit() override;
};

/// A fixed cap that never brings the car to rest.
class SpeedCapLimiter : public CarSpeedLimiter {
public:
    static constexpr float kLowestCap = 5;  // m/s.

    using CarSpeedLimiter::CarSpeedLimiter;
    float GetLimit() override { return cap; }
    void SetCap(float speed);
    void Serialise(Archive& archive);

private:
    float cap = kLowestCap;
};

/// The pace behind the safety car and during a stoppage; no limit under any other flag.
class NeutralisationSpeedLimiter : public CarSpeedLimiter {
public:
    using CarSpeedLimiter::CarSpeedLimiter;
    float GetLimit() override;
    void Serialise(Archive& archive);

    /// Scaled from mph to m/s on its way out, although it is written in m/s: the safety car's figures allow for that.
    float neutralSpeed = 0;
};

}  // namespace undercut
