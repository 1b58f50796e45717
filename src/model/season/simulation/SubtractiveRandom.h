#pragma once

#include <array>

namespace undercut {

/// Knuth's subtractive generator, whose draws for a seed are the same on every platform.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);

    /// In [0, 1).
    double NextDouble();
    /// From 0 up to but not including `max`.
    int Next(int max);
    /// From `min` up to but not including `max`; draws nothing when there is no choice.
    int Next(int min, int max);

private:
    static constexpr unsigned kLength = 55;

    std::array<int, kLength + 1> state{};  // Element 0 is not used.
    unsigned firstCursor = 0;
    unsigned secondCursor = 31;
};

}  // namespace undercut
