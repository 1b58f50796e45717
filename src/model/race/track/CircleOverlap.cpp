/*
 * Finds whether two circles overlap; mere touching does not count.
 */
#include "model/race/track/CircleOverlap.h"

namespace undercut {

CircleOverlap CircleOverlap::Test(const CircleFootprint& first, const CircleFootprint& second) {
    const Vector2 offset = second.centre - first.centre;
    const float gap = offset.Magnitude() - (first.radius + second.radius);
    if (gap >= 0) return {};
    // The negative gap flips the offset, so the push points back.
    return {true, offset.Normalized() * gap};
}

}  // namespace undercut
