/*
 * Picks a random subset of given points that keeps a least distance, using a grid of index lists.
 * The constructor sizes the grid, and `Run` files every point in its cell and then repeatedly
 * keeps a random live point and drops its close neighbours. The sorted `live` list and the grid
 * describe the same set: an index is live exactly while it stands unmarked in its cell. Both must
 * therefore change together.
 */
#include "geometry/sampling/PoissonDiscSampler3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "geometry/sampling/GridCells.h"

namespace undercut::geometry {

std::vector<int> PoissonDiscSampler3D::Select(std::span<const Vector3> points, const AxisAlignedBox3& bounds,
                                              XorShiftRandom& generator, float minDistance) {
    return PoissonDiscSampler3D(points, generator, bounds, minDistance).Run();
}

PoissonDiscSampler3D::PoissonDiscSampler3D(std::span<const Vector3> points, XorShiftRandom& generator,
                                           const AxisAlignedBox3& bounds, float minDistance)
    : points(points),
      min(bounds.min),
      max(bounds.max),
      cellSize(minDistance / 1.7320508f),
      minDistance(minDistance),
      generator(&generator) {
    // The negated test also refuses a distance that is not a number.
    if (!(minDistance > 0)) throw std::invalid_argument("The least distance must be positive");
    const Vector3 size = max - min;
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z)) {
        throw std::invalid_argument("The bounds of the points must be finite");
    }
    // A cell holds any number of points and the search reaches two cells each way, so cells larger than a grid can
    // hold of the smallest size still find every neighbour, and keep the same points.
    const auto cells = [&] {
        return std::array{GridCells::Count(size.x, cellSize), GridCells::Count(size.y, cellSize),
                          GridCells::Count(size.z, cellSize)};
    };
    while (cells()[0] * cells()[1] * cells()[2] > GridCells::kMostCells) cellSize *= 2;
    const auto [countX, countY, countZ] = cells();
    grid.resize(GridCells::Total({countX, countY, countZ}));
    cellCountX = static_cast<int>(countX);
    cellCountY = static_cast<int>(countY);
    cellCountZ = static_cast<int>(countZ);
}

void PoissonDiscSampler3D::GetCell(Vector3 point, int& x, int& y, int& z) const {
    x = GridCells::Index(point.x - min.x, cellSize, cellCountX);
    y = GridCells::Index(point.y - min.y, cellSize, cellCountY);
    z = GridCells::Index(point.z - min.z, cellSize, cellCountZ);
}

std::optional<std::vector<int>>& PoissonDiscSampler3D::CellAt(int x, int y, int z) {
    // Neighbours along z are adjacent in memory. With 5 cells along y and 6 along z, cell (1, 2,
    // 3) is at (1 * 5 + 2) * 6 + 3 = 45.
    return grid[(static_cast<size_t>(x) * cellCountY + y) * cellCountZ + z];
}

std::vector<int> PoissonDiscSampler3D::Run() {
    const int n = static_cast<int>(points.size());
    for (int j = 0; j < n; ++j) {
        int x, y, z;
        GetCell(points[j], x, y, z);
        auto& cell = CellAt(x, y, z);
        if (!cell) cell.emplace();
        cell->push_back(j);
    }

    std::vector<int> live(static_cast<size_t>(n));
    // Ascending from the start, and erasing keeps it so; the binary search below relies on that.
    for (int j = 0; j < n; ++j) live[j] = j;
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(n));
    const float limit = minDistance * minDistance;
    while (!live.empty()) {
        const int k = generator->Next(static_cast<int>(live.size()));
        const int f = live[k];
        kept.push_back(f);
        live.erase(live.begin() + k);

        int cx, cy, cz;
        GetCell(points[f], cx, cy, cz);
        auto& own = CellAt(cx, cy, cz);
        // The kept point leaves its cell before the scan, or it would find itself at distance zero
        // and be dropped from `live` a second time. A live index is never marked, so the search
        // finds it.
        own->erase(std::find(own->begin(), own->end(), f));
        if (own->empty()) own.reset();

        // Cells are at least r / sqrt(3) wide, so a point closer than r is at most two cells away
        // along each axis.
        for (int x = std::max(0, cx - 2); x <= std::min(cellCountX - 1, cx + 2); ++x) {
            for (int y = std::max(0, cy - 2); y <= std::min(cellCountY - 1, cy + 2); ++y) {
                for (int z = std::max(0, cz - 2); z <= std::min(cellCountZ - 1, cz + 2); ++z) {
                    auto& cell = CellAt(x, y, z);
                    if (!cell) continue;
                    bool allRemoved = true;
                    for (auto entry = cell->rbegin(); entry != cell->rend(); ++entry) {
                        // Marked by an earlier kept point, and so already gone from `live`.
                        if (*entry < 0) continue;
                        // Strictly less, so points exactly the least distance apart can both stay.
                        // Of several coinciding points just one is kept.
                        if ((points[*entry] - points[f]).SqrMagnitude() < limit) {
                            live.erase(std::lower_bound(live.begin(), live.end(), *entry));
                            *entry = -1;  // Marked rather than taken out, so the scan goes on undisturbed.
                        } else {
                            allRemoved = false;
                        }
                    }
                    // With only marks left, the cell is emptied so that later scans pass over it
                    // at once.
                    if (allRemoved) cell.reset();
                }
            }
        }
    }
    return kept;
}

}  // namespace undercut::geometry
