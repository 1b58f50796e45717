#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "base/XorShiftRandom.h"

namespace undercut::geometry {

/// Fills a rectangle with random points no closer to each other than a distance, grown outward from one random
/// point: each step tries candidates in the ring from r to 2r around an active point. A weight in [0, 1] can vary
/// the distance over the rectangle, from `weightZeroDistance` at weight 0 to r at weight 1.
class PoissonDiscSampler2D {
public:
    using DistanceWeight = std::function<float(const Vector2& point)>;

    /// The corners in any order. Throws `std::invalid_argument` for a distance that is not positive, or one so small
    /// beside the rectangle that its grid would pass `GridCells::kMostCells`.
    PoissonDiscSampler2D(XorShiftRandom& generator, float x0, float y0, float x1, float y1, float minDistance,
                         float weightZeroDistance);

    int GetMaxPoints() const { return maxPoints; }
    /// Tested before each pick, so a result can pass it by up to `attempts` - 1 points.
    void SetMaxPoints(int limit) { maxPoints = limit; }
    /// The points in the order accepted. A sampler serves one call.
    const std::vector<Vector2>& Sample();
    /// An edge point lies in the last cell.
    void GetCell(Vector2 point, int& x, int& y) const;

    DistanceWeight weight;

private:
    void SetCell(Vector2 point, int index);
    bool TryAddAround(Vector2 centre);
    std::optional<int>& CellAt(int x, int y) { return grid[static_cast<size_t>(x) * cellCountY + y]; }

    XorShiftRandom* generator;
    std::vector<int> active;
    std::vector<Vector2> points;
    std::vector<std::optional<int>> grid;  // x outermost: the last point stored in each cell.
    float minDistance;
    float minDistanceSquared;
    float outerRadius;
    float weightZeroDistance;
    Vector2 min;
    Vector2 max;
    Vector2 size;
    float cellSize;
    int cellCountX = 1, cellCountY = 1;
    int attempts = 30;
    int maxPoints = std::numeric_limits<int>::max();
};

}  // namespace undercut::geometry
