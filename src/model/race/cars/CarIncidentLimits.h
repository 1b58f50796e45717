#pragma once

#include <array>

#include "base/Ref.h"

namespace undercut {

class Archive;
class DriverCar;

enum class RiskKind { Incident = 0, Spin = 1, Failure = 2 };

/// The risks that a car builds up point by point; race control lets things go wrong only above their limits.
class CarIncidentLimits {
public:
    explicit CarIncidentLimits(DriverCar& owner);

    void OnPathPoint(int pointIndex);
    bool IsOverLimit(RiskKind kind) const;
    /// Clears the risk and logs what it was made of.
    void ResetKind(RiskKind kind);

    void Serialise(Archive& archive);

private:
    static constexpr int kKindCount = 3;
    static constexpr int kCauseCount = 7;

    void Accumulate();

    Ref<DriverCar> car;
    std::array<float, kKindCount> risks{};
    std::array<std::array<float, kCauseCount>, kKindCount> causeTotals{};  // For the log only.
    int lastPointIndex = 0;
};

}  // namespace undercut
