#pragma once

#include "base/Vector.h"

namespace undercut {

/// A car's outline on the track plane, for contact tests.
struct CircleFootprint {
    Vector2 centre;
    float radius = 0;
};

/// The contact between two footprints.
struct CircleOverlap {
    static CircleOverlap Test(const CircleFootprint& first, const CircleFootprint& second);

    bool overlapping = false;
    Vector2 push;  // As long as the overlap is deep, from the second centre towards the first.
};

}  // namespace undercut
