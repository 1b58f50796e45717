/*
 * Adds a movable ceiling to a stat. SetValue and Set keep the value under it, while the stepping
 * methods go past it and leave the check to the caller. Whole-number limits come from the stat's
 * kind, and the ceiling is clamped to them too.
 */
#include "model/people/stats/BoundedStat.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"

#include <algorithm>

namespace undercut {

void BoundedStat::Set(int newValue, int newCeiling) {
    // The ceiling goes first because SetValue trims to it: Set(15, 12) stores 12.
    SetCount(newCeiling);
    SetValue(newValue);
}

void BoundedStat::SetValue(int newValue) {
    StatValue::SetValue(static_cast<float>(std::min(newValue, ceiling)));
}

bool BoundedStat::CanStepValue(int step) const {
    const int stepped = Math::ToInt(GetValue()) + step;
    return stepped >= GetMin() && stepped <= ceiling;
}

void BoundedStat::StepValue(int step) {
    StatValue::SetValue(GetValue() + static_cast<float>(step));
}

void BoundedStat::StepValueRaisingCeiling(int step) {
    StepValue(step);
    // Raises the ceiling just enough to cover the new value, and never lowers it.
    ceiling = std::max(ceiling, GetRoundedValue());
}

void BoundedStat::SetCount(int newCeiling) {
    ceiling = std::clamp(newCeiling, GetMin(), GetMax());
}

bool BoundedStat::CanStep(int step) const {
    return ceiling + step >= GetMin() && ceiling + step <= GetMax();
}

void BoundedStat::Step(int step) {
    // Going through Set pulls the value down with the ceiling: 14 under 14 with a step of -2
    // becomes 12 under 12. A step up leaves the value alone.
    Set(GetRoundedValue(), ceiling + step);
}

void BoundedStat::RandomiseGaussian(float mean, float deviation) {
    constexpr float kMeanHeadroom = 3;
    StatValue::RandomiseGaussian(mean, deviation);
    // Drawn from 3 above the mean with twice the spread, and from the value upwards, so the
    // ceiling tends to leave room to grow.
    const int drawn = Math::RoundToInt(DrawGaussian(mean + kMeanHeadroom, 2 * deviation, GetRoundedValue()));
    // A draw that ran out of attempts can lie below the value.
    SetCount(std::max(drawn, GetRoundedValue()));
}

void BoundedStat::RandomiseUniform() {
    StatValue::RandomiseUniform();
    // Adds 0 to 4; SetCount trims the sum, so 19 + 4 becomes 20.
    SetCount(GetRoundedValue() + RandomUtil::Range(0, 5));
}

void BoundedStat::Serialise(Archive& archive) {
    StatValue::Serialise(archive);
    archive.InRange("ceiling", ceiling, GetMin(), GetMax());
}

}  // namespace undercut
