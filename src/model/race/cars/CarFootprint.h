#pragma once

#include "base/Vector.h"

namespace undercut {

struct FootprintOverlap;

/// A car's outline on the track plane, for contact tests.
struct CarFootprint {
    /// Two footprints touch when their centres are nearer than the root of their summed squared radii: two cars of
    /// 4.4 m touch at 6.2 m, well before their circles meet. The penetration grows with the square of the nearness.
    static FootprintOverlap Overlap(const CarFootprint& first, const CarFootprint& second);

    float GetRadiusSquared() const { return radius * radius; }

    Vector2 centre;  // The car's ground position, x and z.
    float radius = 0;
};

/// The contact between two footprints.
struct FootprintOverlap {
    bool overlapping = false;
    Vector2 penetration;  // As long as the excess in square metres, from the second centre towards the first.
};

}  // namespace undercut
