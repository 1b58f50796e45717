/*
 * Fills 55 numbers from the seed, mixes them in four rounds, and makes each draw by subtracting
 * one element from another, modulo 2147483647, and storing the difference back for later draws.
 */
#include "model/season/simulation/SubtractiveRandom.h"

#include <cstdint>
#include <cstdlib>

namespace undercut {
namespace {

constexpr std::int64_t kSeedConstant = 161'803'398;
constexpr std::int64_t kModulus = 2'147'483'647;

int SubtractModulo(std::int64_t a, std::int64_t b) {
    return static_cast<int>(((a - b) % kModulus + kModulus) % kModulus);
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    // The seed is widened first because the absolute value of the smallest int does not fit an
    // int. A seed and its negative give the same sequence.
    int previous = SubtractModulo(kSeedConstant, std::abs(std::int64_t{seed}));
    int next = 1;
    state[kLength] = previous;
    for (unsigned i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so the loop fills elements 1 to 54 once each.
        int& element = state[21 * i % kLength];
        element = next;
        next = SubtractModulo(previous, next);
        previous = element;
    }
    for (int round = 0; round < 4; ++round) {
        for (unsigned i = 1; i <= kLength; ++i) state[i] = SubtractModulo(state[i], state[1 + (i + 30) % kLength]);
    }
}

double SubtractiveRandom::NextDouble() {
    firstCursor = firstCursor % kLength + 1;
    secondCursor = secondCursor % kLength + 1;
    state[firstCursor] = SubtractModulo(state[firstCursor], state[secondCursor]);
    return state[firstCursor] / static_cast<double>(kModulus);
}

int SubtractiveRandom::Next(int max) {
    return static_cast<int>(NextDouble() * max);
}

int SubtractiveRandom::Next(int min, int max) {
    return max - min < 2 ? min : min + Next(max - min);
}

}  // namespace undercut
