#pragma once

#include "base/Vector.h"

namespace undercut::geometry {

/// The points origin + s * direction for s >= 0. The direction is of unit length.
struct Ray2 {
    Vector2 origin;
    Vector2 direction;
};

}  // namespace undercut::geometry
