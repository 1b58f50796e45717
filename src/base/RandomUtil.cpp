/*
 * Every draw steps one 64-bit state and mixes a copy of it into a double below 1, which the other
 * functions scale, round or transform. The uniform helpers take the source to draw from, but
 * Gaussian and what builds on it use the shared one. A seed repeats its results only if the calls
 * keep their order and number.
 */
#include "base/RandomUtil.h"

#include <algorithm>
#include <random>

#include "base/Assert.h"
#include "base/Log.h"

namespace undercut {

RandomSource::RandomSource(std::uint64_t seed) : state(seed) {}

int RandomSource::Next(int min, int max) {
    // The width is taken in 64 bits because max - min can exceed an int. The fraction is cut off
    // before min is added: min -3, max 1 and a draw of 0.6 give 2.4, then 2, then -1.
    return static_cast<int>(min +
                            static_cast<std::int64_t>(static_cast<double>(std::int64_t{max} - min) * NextDouble()));
}

double RandomSource::NextDouble() {
    // SplitMix64, whose neighbouring seeds give unrelated streams.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

namespace RandomUtil {

RandomSource& Source() {
    static RandomSource source(std::random_device{}());
    return source;
}

float Value(RandomSource& source) {
    constexpr float justBelowOne = 0x1.fffffep-1f;  // Narrowing to float could round up to 1.
    return std::min(static_cast<float>(source.NextDouble()), justBelowOne);
}

int Range(RandomSource& source, int min, int max) {
    return source.Next(std::min(min, max), max);
}

int RangeInclusive(RandomSource& source, int min, int max) {
    return source.Next(std::min(min, max), max + 1);
}

bool Chance(RandomSource& source) {
    return Value(source) > 0.5f;
}

float RangeFloat(RandomSource& source, float a, float b) {
    const float low = std::min(a, b);
    return static_cast<float>(low + (b - low) * source.NextDouble());
}

float AverageRangeFloat(RandomSource& source, int count, float a, float b) {
    GameUtility::Assert(count > 0);
    float sum = 0;
    for (int i = 0; i < count; ++i) sum += RangeFloat(source, a, b);
    return sum / static_cast<float>(count);
}

float SteppedRange(RandomSource& source, int steps, float a, float b) {
    GameUtility::Assert(steps > 1);
    const auto [low, high] = std::minmax(a, b);
    const auto count = static_cast<float>(steps);
    // The two ends get half the share of an inner step. With 4 steps from 0 to 8, a draw of 0.1
    // becomes 0.4 and gives 0, while 0.3 becomes 1.2 and gives 2.
    return std::min(low + (high - low) * Math::Round(count * Value(source)) / count, high);
}

Color RandomColour(RandomSource& source) {
    return {Value(source), Value(source), Value(source)};
}

float StandardNormal(RandomSource& source) {
    float u1 = Value(source);
    while (u1 == 0) u1 = Value(source);
    // This is the sine half of Box-Muller, so each result costs at least two uniform draws and
    // nothing is kept between calls.
    return std::sqrt(-2 * std::log(u1)) * std::sin(Math::TwoPi * Value(source));
}

float Gaussian(float mean, float sigma) {
    return StandardNormal() * sigma + mean;
}

float GaussianOrZero(bool zeroDraw, float mean, float sigma) {
    return zeroDraw ? 0 : Gaussian(mean, sigma);
}

float GaussianClamped(float mean, float sigma, float min, float max) {
    GameUtility::Assert(min < max);
    // The negated test also stops a NaN limit, with which the loop would never end.
    if (!(min < max)) return min;  // No draw would ever do.
    if (max - min < 2 * sigma) Log::Warning("A range of ", max - min, " is narrow for draws that span ", 4 * sigma);
    while (true) {
        const float value = Gaussian(mean, sigma);
        if (value >= min && value <= max) return value;
    }
}

float GaussianWithin(bool zeroDraw, int attempts, float mean, float sigma, float min, float max) {
    // The midpoint is returned only when attempts is 0 or less.
    float value = (min + max) / 2;
    for (int i = 0; i < attempts; ++i) {
        value = GaussianOrZero(zeroDraw, mean, sigma);
        if (value >= min && value <= max) break;
    }
    return value;
}

}  // namespace RandomUtil

}  // namespace undercut
