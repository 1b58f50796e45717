#pragma once

#include <array>
#include <optional>
#include <span>

#include "geometry/math/VectorMath.h"

namespace undercut::geometry {

/// What a set of points spans, within a tolerance, and the extreme points that span it.
template <class V>
struct PointSetInformation {
    /// Nothing for no points or a negative epsilon. Flatness is judged relative to `maxRange`.
    static std::optional<PointSetInformation> Compute(std::span<const V> points, float epsilon);

    int dimension = 0;  // 0 a point, 1 a segment, 2 flat, 3 solid.
    V min;
    V max;
    float maxRange = 0;  // The longest side of the bounds.
    V origin;            // The first extreme point.
    std::array<V, DimensionOf<V>> direction{};
    std::array<int, DimensionOf<V> + 1> extreme{};  // Indices; those beyond `dimension` repeat the last.
    bool extremeCCW = false;                        // The last extreme lies where the last direction points.
};
using PointSetInformation2 = PointSetInformation<Vector2>;
using PointSetInformation3 = PointSetInformation<Vector3>;

}  // namespace undercut::geometry
