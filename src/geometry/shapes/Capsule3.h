#pragma once

#include "geometry/shapes/Linear.h"

namespace undercut::geometry {

/// The points within `radius` of a segment.
struct Capsule3 {
    Segment3 segment;
    float radius = 0;
};

}  // namespace undercut::geometry
