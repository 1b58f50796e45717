/*
 * Builds and queries boxes whose sides follow the coordinate axes, with one set of templates for
 * the plane and for space. The work runs axis by axis on the two corners `min` and `max`, which
 * are the whole state; distances are handed to the routines for the matching dimension.
 */
#include "geometry/shapes/AxisAlignedBox.h"

#include <fmt/format.h>

#include "geometry/distance/Distance2.h"
#include "geometry/distance/Distance3.h"

namespace undercut::geometry {

template <class V>
AxisAlignedBox<V> AxisAlignedBox<V>::CreateFromPoints(std::span<const V> points) {
    if (points.empty()) return {};
    // Starting from a real point matters: growing a default box would pull the origin into the
    // result.
    AxisAlignedBox box = CreateFromPoint(points.front());
    for (const V& point : points.subspan(1)) box.Include(point);
    return box;
}

template <class V>
void AxisAlignedBox<V>::CalcCenterExtents(V& center, V& extents) const {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
}

template <class V>
std::array<V, 1 << DimensionOf<V>> AxisAlignedBox<V>::CalcVertices() const {
    std::array<V, 1 << DimensionOf<V>> vertices;
    for (int vertex = 0; vertex < static_cast<int>(vertices.size()); ++vertex) {
        for (int axis = 0; axis < DimensionOf<V>; ++axis) {
            // Vertex 2 has the bits 3, so it is upper in x and y; vertex 3 has the bits 2, so it
            // is upper in y alone.
            vertices[vertex][axis] = IsUpperVertex(vertex, axis) ? max[axis] : min[axis];
        }
    }
    return vertices;
}

template <class V>
float AxisAlignedBox<V>::DistanceTo(V point) const {
    if constexpr (Planar<V>) {
        return Distance2::PointAxisAlignedBox2(point, *this);
    } else {
        return Distance3::PointAxisAlignedBox3(point, *this);
    }
}

template <class V>
bool AxisAlignedBox<V>::Contains(V point) const {
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        if (point[axis] < min[axis] || point[axis] > max[axis]) return false;
    }
    return true;
}

template <class V>
void AxisAlignedBox<V>::Include(V point) {
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        // One test may exclude the other because min <= max: no coordinate is below the one and
        // above the other.
        if (point[axis] < min[axis]) {
            min[axis] = point[axis];
        } else if (point[axis] > max[axis]) {
            max[axis] = point[axis];
        }
    }
}

template <class V>
std::string AxisAlignedBox<V>::ToString() const {
    return fmt::format("[min: {} max: {}]", VectorMath::ToString(min), VectorMath::ToString(max));
}

template struct AxisAlignedBox<Vector2>;
template struct AxisAlignedBox<Vector3>;

}  // namespace undercut::geometry
