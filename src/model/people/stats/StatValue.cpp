/*
 * Stores a number whose limits follow from its kind, with a separate bonus. Whatever is set is
 * rounded and clamped on the way in, whereas the bonus is kept raw and clamped only when the two
 * are added up for reading. Random draws go through the same SetValue, so they obey the same
 * limits.
 */
#include "model/people/stats/StatValue.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/MathUtility.h"
#include "base/RandomUtil.h"

namespace undercut {
namespace {

struct StatBounds {
    int min, max;
};

// The enum's value is the index, so a new kind needs its entry at the same position.
constexpr StatBounds kStatBounds[] = {{-5, 5}, {0, 3}, {1, 20}, {0, 100}, {0, 3}, {0, 0}};  // By StatKind.

/// The values that a uniform draw above the threshold leads to.
struct StatBand {
    float threshold;
    int min, max;
};

// Thresholds must fall from first to last, because the first one below the draw wins. The shares
// are 8, 22, 40, 22 and 8 per cent.
constexpr StatBand kPercentageBands[] = {
    {0.92f, 20, 39}, {0.7f, 40, 54}, {0.3f, 55, 69}, {0.08f, 70, 84}, {-1, 85, 100}};
// Gives 0 in 30 per cent of draws, 1 in 45, 2 in 20 and 3 in 5.
constexpr StatBand kMarketabilityBands[] = {{0.7f, 0, 0}, {0.25f, 1, 1}, {0.05f, 2, 2}, {-1, 3, 3}};

float DrawFromBands(std::span<const StatBand> bands) {
    const float draw = RandomUtil::Value();
    // A percentage draw of 0.5 passes over 0.92 and 0.7 and stops at 0.3, giving 55 to 69. The
    // result is dereferenced unchecked, so the last band needs its threshold of -1 to catch every
    // draw.
    const StatBand& band = *std::ranges::find_if(bands, [draw](const StatBand& each) { return draw > each.threshold; });
    return static_cast<float>(RandomUtil::RangeInclusive(band.min, band.max));
}

}  // namespace

int StatValue::GetMinForKind(StatKind kind) {
    return At(kStatBounds, kind).min;
}

int StatValue::GetMaxForKind(StatKind kind) {
    return At(kStatBounds, kind).max;
}

// For -5 to 5 this is 5 + 5 + 1 = 11.
int StatValue::GetRangeForKind(StatKind kind) {
    return GetMaxForKind(kind) - GetMinForKind(kind) + 1;
}

void StatValue::SetValue(float newValue) {
    value = static_cast<float>(RoundToRange(newValue));
}

// Clamps as well, so an attribute never set, with a stored 0, reads as 1 here; BoundedStat::IsSet
// looks at the raw value instead.
int StatValue::GetRoundedValue() const {
    return RoundToRange(value);
}

float StatValue::GetEffectiveValue() const {
    // Only the sum is clamped. A value of 18 with a bonus of 5 reads as 20, and taking the 5 away
    // again gives 18.
    return static_cast<float>(RoundToRange(value + bonus));
}

float StatValue::GetNormalised() const {
    // An attribute of 20 gives 19 / 20 = 0.95, and one of 1 gives 0.
    return (GetEffectiveValue() - static_cast<float>(GetMin())) / static_cast<float>(GetRange());
}

float StatValue::AddBonus(float amount) {
    return bonus += amount;
}

void StatValue::ClearBonus() {
    bonus = 0;
}

void StatValue::RandomiseGaussian(float mean, float deviation) {
    SetValue(DrawGaussian(mean, deviation, GetMin()));
}

void StatValue::RandomiseUniform() {
    SetValue(static_cast<float>(RandomUtil::Range(GetMin(), GetMax())));
}

void StatValue::Serialise(Archive& archive) {
    // The bonus is a sum of effects, each a few steps at most.
    constexpr float kBonusLimit = 1000;
    archive.InRange("value", value, static_cast<float>(GetMin()), static_cast<float>(GetMax()));
    archive.InRange("bonus", bonus, -kBonusLimit, kBonusLimit);
}

float StatValue::DrawGaussian(float mean, float deviation, int lowest) const {
    constexpr int kAttempts = 100;
    return RandomUtil::GaussianWithin(false, kAttempts, mean, deviation, static_cast<float>(lowest),
                                      static_cast<float>(GetMax()));
}

int StatValue::RoundToRange(float number) const {
    return MathUtility::RoundClamp(number, GetMin(), GetMax());
}

// The bands include their ends, so unlike the base draw this can reach the maximum.
void StatValueKind3::RandomiseUniform() {
    SetValue(DrawFromBands(kPercentageBands));
}

void StatValueKind4::RandomiseUniform() {
    SetValue(DrawFromBands(kMarketabilityBands));
}

}  // namespace undercut
