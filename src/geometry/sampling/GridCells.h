#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

// The cells of the samplers' grids.
namespace undercut::geometry::GridCells {

/// The most cells that a sampler's grid holds, some tens of megabytes: a least distance far below the extent would
/// otherwise ask for more memory than there is.
inline constexpr double kMostCells = 1 << 20;

/// The cells along an axis: at least one, so that a flat cloud or a rectangle of no width still has a cell to go in.
/// Counted in a double, which holds however many a tiny cell asks for.
inline double Count(float extent, float cellSize) {
    return std::max(1.0, std::ceil(static_cast<double>(extent) / cellSize));
}

/// The cells of a whole grid of these counts along its axes. Throws `std::invalid_argument` beyond `kMostCells`.
inline std::size_t Total(std::initializer_list<double> counts) {
    double cells = 1;
    for (const double count : counts) cells *= count;
    if (!(cells <= kMostCells)) throw std::invalid_argument("The least distance is too small for the sampler's grid");
    return static_cast<std::size_t>(cells);
}

/// The cell of an offset from the lower end; the upper end belongs to the last cell. Throws `std::out_of_range`
/// for an offset outside the grid, or one that is not a number.
inline int Index(float offset, float cellSize, int count) {
    const float cells = offset / cellSize;
    if (!(offset >= 0 && cells < static_cast<float>(count + 1))) {
        throw std::out_of_range("The point lies outside the sampler's grid");
    }
    return std::min(static_cast<int>(cells), count - 1);
}

}  // namespace undercut::geometry::GridCells
