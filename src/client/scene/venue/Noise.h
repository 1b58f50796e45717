#pragma once

#include "base/Vector.h"

namespace undercut {

/// Smooth random values from 0 to 1 over the ground, the same for the same seed.
struct Noise {
    /// An unrelated value for every cell of a grid.
    float OfCell(int column, int row) const;
    /// Features are about `scale` metres across.
    float At(Vector2 point, float scale) const;
    /// The same with finer detail on top.
    float Rough(Vector2 point, float scale) const;

    int seed = 0;
};

}  // namespace undercut
