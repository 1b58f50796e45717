#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/XorShiftRandom.h"
#include "geometry/shapes/AxisAlignedBox.h"

namespace undercut::geometry {

/// Thins a cloud of points until no two are closer than a distance, by keeping a random live point and dropping
/// every live point too close to it, over and over. A grid of cells whose diagonal is that distance keeps the tests
/// local; for a distance so small beside the cloud that such a grid would pass `GridCells::kMostCells`, its cells
/// are larger.
class PoissonDiscSampler3D {
public:
    /// The indexes of the kept points, in the order kept. Throws `std::invalid_argument` for a distance that is not
    /// positive or bounds that are not finite, and `std::out_of_range` for a point outside the bounds.
    static std::vector<int> Select(std::span<const Vector3> points, const AxisAlignedBox3& bounds,
                                   XorShiftRandom& generator, float minDistance);

    PoissonDiscSampler3D(std::span<const Vector3> points, XorShiftRandom& generator, const AxisAlignedBox3& bounds,
                         float minDistance);
    std::vector<int> Run();
    /// A point on the box's upper face lies in the last cell.
    void GetCell(Vector3 point, int& x, int& y, int& z) const;

private:
    std::optional<std::vector<int>>& CellAt(int x, int y, int z);

    std::span<const Vector3> points;
    std::vector<std::optional<std::vector<int>>> grid;  // x outermost; empty for a cell with no live point.
    Vector3 min;
    Vector3 max;
    int cellCountX = 1, cellCountY = 1, cellCountZ = 1;
    float cellSize;
    float minDistance;
    XorShiftRandom* generator;
};

}  // namespace undercut::geometry
