#pragma once

#include <array>
#include <span>

#include "geometry/math/VectorMath.h"

namespace undercut::geometry {

/// The points between `min` and `max` in every coordinate, the boundary included.
template <class V>
struct AxisAlignedBox {
    static AxisAlignedBox CreateFromPoint(V point) { return {point, point}; }
    static AxisAlignedBox CreateFromTwoPoints(V p0, V p1) { return {V::Min(p0, p1), V::Max(p0, p1)}; }
    static AxisAlignedBox CreateFromBounds(V center, V extents) { return {center - extents, center + extents}; }
    /// All zeros for no points.
    static AxisAlignedBox CreateFromPoints(std::span<const V> points);

    void CalcCenterExtents(V& center, V& extents) const;
    /// Counter-clockwise from `min`; in space the face at min.z, then the one at max.z.
    std::array<V, 1 << DimensionOf<V>> CalcVertices() const;
    float DistanceTo(V point) const;
    bool Contains(V point) const;
    void Include(V point);
    std::string ToString() const;

    V min;
    V max;
};
using AxisAlignedBox2 = AxisAlignedBox<Vector2>;
using AxisAlignedBox3 = AxisAlignedBox<Vector3>;

/// Whether a box's vertex lies at the upper end of an axis, in the order of `CalcVertices`.
constexpr bool IsUpperVertex(int vertex, int axis) {
    const int bits = vertex ^ (vertex >> 1 & 1);  // Swaps the third and fourth of each face, to go round it.
    return (bits >> axis & 1) != 0;
}

}  // namespace undercut::geometry
