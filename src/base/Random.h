#pragma once

#include <cstdint>

/// The engine's general random source. `RandomUtil` is the game's other one; draws from one leave the other alone.
namespace undercut::Random {

/// Sets every random source of the process, which otherwise start differently on each run.
void SeedAll(std::uint32_t seed);
/// Sets this source only.
void Seed(std::uint32_t seed);

/// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
/// Both ends included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

}  // namespace undercut::Random

namespace undercut::GameUtility {

inline int RandomRange(int min, int max) {
    return Random::Range(min, max);
}
inline int RandomRangeInclusive(int min, int max) {
    return Random::Range(min, max + 1);
}
inline float Random01() {
    return Random::Value();
}
/// Within 3 of `rating`, kept in 40..99.
int RandomRating(int rating);

}  // namespace undercut::GameUtility
