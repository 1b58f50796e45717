#pragma once

#include "model/people/stats/StatValue.h"

namespace undercut {

/// An attribute from 1 to 20 with a ceiling, which for a driver is their potential.
class BoundedStat : public StatValue {
public:
    static constexpr int kMax = 20;

    BoundedStat() : StatValue(StatKind::Attribute) {}

    void Set(int newValue, int newCeiling);

    // The value
    /// Keeps to the ceiling, which StatValue::SetValue does not.
    void SetValue(int newValue);
    bool CanStepValue(int step) const;
    /// False for a stat never set, whose value lies below the range, as a saved game that lacks it leaves it.
    bool IsSet() const { return GetValue() >= static_cast<float>(GetMin()); }
    /// Ignores the ceiling; ask CanStepValue first.
    void StepValue(int step);
    void StepValueRaisingCeiling(int step);

    // The ceiling
    int GetCeiling() const { return ceiling; }
    /// Sets the ceiling and leaves the value alone.
    void SetCount(int newCeiling);
    bool CanStep(int step) const;
    /// Moves the ceiling; the value follows it down.
    void Step(int step);

    void RandomiseGaussian(float mean, float deviation) override;
    void RandomiseUniform() override;

    void Serialise(Archive& archive) override;

private:
    int ceiling = kMax;
};

}  // namespace undercut
