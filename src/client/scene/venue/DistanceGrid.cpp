/*
 * Stores distances at points 10 m apart and interpolates between them. The discs come first, then
 * `Spread`, then the readings with `At`. Adding and spreading both keep the smaller of the old and
 * the new value, so the order of the discs does not matter.
 */
#include "client/scene/venue/DistanceGrid.h"

#include <algorithm>

namespace undercut {
namespace {

constexpr float kDistanceCell = 10;  // Metres.
// The value before any disc is near; it has to exceed the real distances, or they could not
// replace it.
constexpr float kFarAway = 1e5f;

}  // namespace

// An area 100 m wide gets 12 columns. A place on its far edge falls in column 10, and the twelfth
// gives `At` the neighbour it reads there.
DistanceGrid::DistanceGrid(Rect area)
    : area(area),
      columns(Math::CeilToInt(area.width / kDistanceCell) + 2),
      rows(Math::CeilToInt(area.height / kDistanceCell) + 2),
      distances(static_cast<size_t>(columns * rows), kFarAway) {}

void DistanceGrid::AddDisc(Vector2 centre, float radius, float reach) {
    const Vector2 middle = (centre - area.Min()) / kDistanceCell;
    const float span = (radius + reach) / kDistanceCell;
    // The limits cut off the part of a disc's reach that lies outside the grid, so the indices
    // stay within the vector.
    const int lastColumn = std::min(Math::CeilToInt(middle.x + span), columns - 1);
    const int lastRow = std::min(Math::CeilToInt(middle.y + span), rows - 1);
    for (int row = std::max(Math::FloorToInt(middle.y - span), 0); row <= lastRow; ++row) {
        for (int column = std::max(Math::FloorToInt(middle.x - span), 0); column <= lastColumn; ++column) {
            const float distance =
                std::hypot(static_cast<float>(column) - middle.x, static_cast<float>(row) - middle.y);
            float& nearest = distances[row * columns + column];
            // Measured from the disc's edge: a point 1.5 cells from the middle of a disc of radius
            // 6 gets 15 - 6 = 9 m.
            nearest = std::min(nearest, distance * kDistanceCell - radius);
        }
    }
}

void DistanceGrid::Spread() {
    // The first sweep carries distances towards higher rows, the second back towards lower ones.
    Sweep(1);
    Sweep(-1);
}

void DistanceGrid::Sweep(int direction) {
    // Paths of straight and diagonal steps come out a little long: 20 m across and 10 m up count
    // as 24.1 m, not 22.4.
    constexpr float kDiagonal = kDistanceCell * 1.4142f;
    // Skips the first row in its direction, which has no row before it.
    for (int row = direction > 0 ? 1 : rows - 2; row >= 0 && row < rows; row += direction) {
        float* const here = &distances[row * columns];
        const float* const before = here - direction * columns;
        for (int column = direction > 0 ? 0 : columns - 1; column >= 0 && column < columns; column += direction) {
            const int left = std::max(column - 1, 0), right = std::min(column + 1, columns - 1);
            const float straight = std::min(before[column], std::min(here[left], here[right])) + kDistanceCell;
            here[column] =
                std::min(here[column], std::min(straight, std::min(before[left], before[right]) + kDiagonal));
        }
    }
}

float DistanceGrid::At(Vector2 point) const {
    // A place outside takes the value at the nearest edge plus the way there: 12 m at the edge
    // reads as 42 m from 30 m beyond it.
    const Vector2 inside = Vector2::Min(Vector2::Max(point, area.Min()), area.Max());
    const Vector2 cell = (inside - area.Min()) / kDistanceCell;
    const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
    const float u = cell.x - static_cast<float>(column), v = cell.y - static_cast<float>(row);
    const float* const corner = &distances[row * columns + column];
    return Math::Lerp(Math::Lerp(corner[0], corner[1], u), Math::Lerp(corner[columns], corner[columns + 1], u), v) +
           Vector2::Distance(point, inside);
}

}  // namespace undercut
