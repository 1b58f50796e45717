#pragma once

#include <cstdint>

#include "base/Color.h"

namespace undercut {

/// A seeded stream of uniform draws.
class RandomSource {
public:
    /// The seed is the generator's whole state, so any state can be set up.
    explicit RandomSource(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();

private:
    std::uint64_t state;
};

struct FloatRange {
    float min = 0, max = 0;

    constexpr float Lerp(float t) const { return Math::Lerp(min, max, t); }
};

/// The draws that the game's rules use, from the shared source or from one that the caller brings.
namespace RandomUtil {

RandomSource& Source();

/// In [0, 1).
float Value(RandomSource& source = Source());
/// Up to but not including `max`; `max` when `min` is not below it.
int Range(RandomSource& source, int min, int max);
int RangeInclusive(RandomSource& source, int min, int max);
/// A fair coin.
bool Chance(RandomSource& source = Source());
/// `b` when `a` is above it.
float RangeFloat(RandomSource& source, float a, float b);
float AverageRangeFloat(RandomSource& source, int count, float a, float b);
/// One of `steps` + 1 evenly spaced values.
float SteppedRange(RandomSource& source, int steps, float a, float b);
Color RandomColour(RandomSource& source = Source());

inline int Range(int min, int max) {
    return Range(Source(), min, max);
}
inline int RangeInclusive(int min, int max) {
    return RangeInclusive(Source(), min, max);
}
inline float RangeFloat(float a, float b) {
    return RangeFloat(Source(), a, b);
}
inline float AverageRangeFloat(int count, float a, float b) {
    return AverageRangeFloat(Source(), count, a, b);
}
inline float SteppedRange(int steps, float a, float b) {
    return SteppedRange(Source(), steps, a, b);
}

/// Redraws a uniform draw of 0, whose logarithm has no value.
float StandardNormal(RandomSource& source = Source());
float Gaussian(float mean, float sigma);
float GaussianOrZero(bool zeroDraw, float mean, float sigma);
/// Draws until a value lies in the range, which the distribution must therefore reach.
float GaussianClamped(float mean, float sigma, float min, float max);
/// Gives up after `attempts` and returns the last draw, although it lies outside the range.
float GaussianWithin(bool zeroDraw, int attempts, float mean, float sigma, float min, float max);

}  // namespace RandomUtil

}  // namespace undercut
