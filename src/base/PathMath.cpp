/*
 * Brings indexes and distances that run off a path back onto it, by clamping, wrapping or
 * reflecting, without keeping state.
 */
#include "base/PathMath.h"

#include <algorithm>

#include "base/Math.h"

namespace undercut::PathMath {

int ClampIndex(int index, int count) {
    return index < 0 ? 0 : std::min(index, count - 1);
}

int WrapIndex(int index, int count) {
    return Math::Modulo(index, count);
}

float WrapDistance(PathWrapMode mode, float distance, float length) {
    if (length <= 0) return 0;
    if (mode == PathWrapMode::Clamp) return Math::Clamp(distance, 0, length);

    // The conversion truncates towards zero, so negative distances need one lap less. With length
    // 5, -2 is in lap -1 with rest 3; PingPong mirrors odd laps and gives 2. Loop and ClosedLoop
    // act alike here.
    const int laps = distance < 0 ? Math::ToInt(distance / length) - 1 : Math::ToInt(distance / length);
    const float rest = distance - static_cast<float>(laps) * length;
    return mode == PathWrapMode::PingPong && laps % 2 != 0 ? length - rest : rest;
}

}  // namespace undercut::PathMath
