#pragma once

#include <vector>

#include "base/Vector.h"

namespace undercut {

/// How far every place of an area is from the nearest of a set of discs.
class DistanceGrid {
public:
    explicit DistanceGrid(Rect area);

    /// Exact within `reach` of the disc's edge; `Spread` estimates the rest.
    void AddDisc(Vector2 centre, float radius, float reach);
    void Spread();

    /// Below 0 inside a disc. Outside the area it grows on from the edge.
    float At(Vector2 point) const;

private:
    void Sweep(int direction);

    Rect area;
    int columns, rows;
    std::vector<float> distances;
};

}  // namespace undercut
