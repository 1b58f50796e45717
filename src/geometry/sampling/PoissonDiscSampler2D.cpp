/*
 * Grows a random point set over a rectangle, with a grid that limits each distance test to nearby
 * cells. `Sample` places a first point and then keeps picking a random active point to try
 * candidates around, until none is active or the limit is reached. An accepted candidate goes into
 * the point list, the active list and the grid together, the last two holding its index in the
 * first.
 */
#include "geometry/sampling/PoissonDiscSampler2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/sampling/GridCells.h"

namespace undercut::geometry {
namespace {

// A square of side r / sqrt(2) has the diagonal r, so a point within r of a candidate lies at most
// two cells away along either axis.
constexpr float kInverseSqrt2 = 0.70710677f;

}  // namespace

PoissonDiscSampler2D::PoissonDiscSampler2D(XorShiftRandom& generator, float x0, float y0, float x1, float y1,
                                           float minDistance, float weightZeroDistance)
    : generator(&generator),
      minDistance(minDistance),
      minDistanceSquared(minDistance * minDistance),
      outerRadius(minDistance + minDistance),
      weightZeroDistance(weightZeroDistance),
      min{std::min(x0, x1), std::min(y0, y1)},
      max{std::max(x0, x1), std::max(y0, y1)},
      size(max - min),
      cellSize(kInverseSqrt2 * minDistance) {
    // Written as a negation so that a distance that is not a number is refused too.
    if (!(minDistance > 0)) throw std::invalid_argument("The least distance must be positive");
    // At least one cell a side, so that a rectangle of no width still holds its first point. A cell holds one point,
    // so a grid too fine to hold would also be one with too many points to place.
    const double columns = GridCells::Count(size.x, cellSize), rows = GridCells::Count(size.y, cellSize);
    grid.resize(GridCells::Total({columns, rows}));
    cellCountX = static_cast<int>(columns);
    cellCountY = static_cast<int>(rows);
}

void PoissonDiscSampler2D::GetCell(Vector2 point, int& x, int& y) const {
    x = GridCells::Index(point.x - min.x, cellSize, cellCountX);
    y = GridCells::Index(point.y - min.y, cellSize, cellCountY);
}

void PoissonDiscSampler2D::SetCell(Vector2 point, int index) {
    int x, y;
    GetCell(point, x, y);
    CellAt(x, y) = index;
}

const std::vector<Vector2>& PoissonDiscSampler2D::Sample() {
    const float x = generator->RangeFloat(min.x, max.x);
    const Vector2 first{x, generator->RangeFloat(min.y, max.y)};
    SetCell(first, 0);
    points.push_back(first);
    active.push_back(0);
    while (!active.empty() && static_cast<int>(points.size()) < maxPoints) {
        const int k = generator->Next(static_cast<int>(active.size()));
        // A copy, because accepted candidates are appended to `points` and can move its storage.
        const Vector2 centre = points[active[k]];
        bool added = false;
        // The call stands left of the `||` so that every attempt is made; the other way round, the
        // first success would skip the rest.
        for (int attempt = 0; attempt < attempts; ++attempt) added = TryAddAround(centre) || added;
        // A point retires only after a round without success. New points join at the end of the
        // list, so k still names the same entry.
        if (!added) active.erase(active.begin() + k);
    }
    return points;
}

bool PoissonDiscSampler2D::TryAddAround(Vector2 centre) {
    const Vector2 q = centre + generator->PointInAnnulus(minDistance, outerRadius);
    float limit = minDistanceSquared;
    // The weight is asked before the bounds are tested, so it must accept points outside the
    // rectangle. Distances of 1 at weight 0 and 3 at weight 1 give 2 at weight 0.5, and a squared
    // limit of 4.
    if (weight) {
        const float local = Math::Lerp(weightZeroDistance, minDistance, Math::Clamp01(weight(q)));
        limit = local * local;
    }
    // This has to come before `GetCell`, which throws for a point outside the grid.
    if (q.x < min.x || q.x > max.x || q.y < min.y || q.y > max.y) return false;
    int cx, cy;
    GetCell(q, cx, cy);
    for (int x = std::max(0, cx - 2); x <= std::min(cellCountX - 1, cx + 2); ++x) {
        for (int y = std::max(0, cy - 2); y <= std::min(cellCountY - 1, cy + 2); ++y) {
            const std::optional<int>& cell = CellAt(x, y);
            if (cell && (q - points[*cell]).SqrMagnitude() < limit) return false;
        }
    }
    points.push_back(q);
    const int index = static_cast<int>(points.size()) - 1;
    active.push_back(index);
    SetCell(q, index);
    return true;
}

}  // namespace undercut::geometry
