#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>

// The cells of the samplers' grids, along one axis.
namespace undercut::geometry::GridCells {

/// At least one, so that a flat cloud or a rectangle of no width still has a cell to go in.
inline int Count(float extent, float cellSize) {
    return std::max(1, static_cast<int>(std::ceil(extent / cellSize)));
}

/// The cell of an offset from the lower end; the upper end belongs to the last cell. Throws `std::out_of_range`
/// for an offset outside the grid.
inline int Index(float offset, float cellSize, int count) {
    const int index = static_cast<int>(offset / cellSize);
    if (offset < 0 || index > count) throw std::out_of_range("The point lies outside the sampler's grid");
    return std::min(index, count - 1);
}

}  // namespace undercut::geometry::GridCells
