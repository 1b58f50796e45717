#pragma once

#include <array>
#include <initializer_list>
#include <memory>

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"

namespace undercut {

class Archive;
class CarSpeedLimiter;
class CornerSpeedLimiter;
class NeutralisationSpeedLimiter;
class RaceCar;
class SpeedCapLimiter;
struct TrackPathPoint;

/// A car's nine speed limiters. Its driving state chooses which apply; the lowest of those is its target speed.
class CarSpeedLimiters {
public:
    explicit CarSpeedLimiters(RaceCar& owner);
    ~CarSpeedLimiters();

    float ComputeTargetSpeed();

    /// Enables these and disables the rest.
    void EnableOnly(std::initializer_list<SpeedLimiterId> ids);
    void DisableAll() { EnableOnly({}); }
    void SetEnabled(SpeedLimiterId id, bool flag);
    bool IsEnabled(SpeedLimiterId id) const;

    CarSpeedLimiter& GetLimiter(SpeedLimiterId id) const;
    CornerSpeedLimiter& GetCornerLimiter() const;
    NeutralisationSpeedLimiter& GetNeutralisationLimiter() const;
    SpeedCapLimiter& GetSpeedCapLimiter() const;

    void OnPathSelected();
    void OnPathPointReached(const TrackPathPoint& point);
    void Serialise(Archive& archive);

private:
    static constexpr int kLimiterCount = 9;

    Ref<RaceCar> car;
    std::array<std::unique_ptr<CarSpeedLimiter>, kLimiterCount> limiters;  // By id.
    std::array<bool, kLimiterCount> enabled{};
};

}  // namespace undercut
