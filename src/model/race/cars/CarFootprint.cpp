/*
 * Tests contact on squared lengths, which needs no root.
 */
#include "model/race/cars/CarFootprint.h"

namespace undercut {

FootprintOverlap CarFootprint::Overlap(const CarFootprint& first, const CarFootprint& second) {
    const Vector2 offset = second.centre - first.centre;
    const float excess = offset.SqrMagnitude() - (first.GetRadiusSquared() + second.GetRadiusSquared());
    if (excess >= 0) return {};
    // The excess is negative here, which turns the direction round to point at the first centre.
    return {true, offset.Normalized() * excess};
}

}  // namespace undercut
