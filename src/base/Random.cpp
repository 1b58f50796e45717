/*
 * Seeds the random sources of the process and draws from the engine's own one. SeedAll expands a
 * single seed into a separate one for each source, so that they do not start alike. The ranges and
 * ratings here draw from EngineSource alone, so their results depend on the last seed and the
 * number of draws since.
 */
#include "base/Random.h"

#include <random>

#include "base/Guid.h"
#include "base/RandomUtil.h"
#include "base/XorShiftRandom.h"

namespace undercut {
namespace {

XorShiftRandom& EngineSource() {
    static XorShiftRandom source;
    return source;
}

}  // namespace

void Random::SeedAll(std::uint32_t seed) {
    // The order of the draws below is part of the result: moving or inserting one gives the later
    // sources other seeds for the same number.
    std::mt19937 seeds(seed);
    const auto next = [&] { return static_cast<std::uint32_t>(seeds()); };
    Seed(next());
    RandomUtil::Source() = RandomSource(next());
    Guid::Seed(next());
    XorShiftRandom::Shared().SetSeed(static_cast<int>(next()));
    XorShiftRandom::SeedSource().SetSeed(static_cast<int>(next()));
}

void Random::Seed(std::uint32_t seed) {
    EngineSource().SetSeed(static_cast<int>(seed));
    // The seed enters one word of four, and takes a few steps to reach the rest.
    for (int i = 0; i < 16; ++i) EngineSource().NextUInt();
}

int Random::Range(int min, int max) {
    // Widened before subtracting, because the distance between two ints can exceed an int.
    const auto span = static_cast<double>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(span * EngineSource().NextDouble()));
}

float Random::Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Value());
}

float Random::Value() {
    return EngineSource().NextFloat();
}

int GameUtility::RandomRating(int rating) {
    constexpr int spread = 3, lowest = 40, highest = 99;
    // Clamping comes after the draw, so results pile up at the limits: for rating 98, draws of 99,
    // 100 and 101 all give 99.
    return Math::Clamp(RandomRangeInclusive(rating - spread, rating + spread), lowest, highest);
}

}  // namespace undercut
