#include "geometry/shapes/Box.h"

#include <fmt/format.h>

namespace undercut::geometry {

template <class V>
Box<V>::Box(const AxisAlignedBox<V>& box) {
    box.CalcCenterExtents(center, extents);
    for (int axis = 0; axis < DimensionOf<V>; ++axis) axes[axis][axis] = 1;
}

template <class V>
V Box<V>::GetAxis(int index) const {
    return index >= 0 && index < DimensionOf<V> ? axes[index] : V{};
}

template <class V>
V Box<V>::ToLocalDirection(V direction) const {
    V local;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) local[axis] = Dot(direction, axes[axis]);
    return local;
}

template <class V>
V Box<V>::ToWorldPoint(V local) const {
    V point = center;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) point += axes[axis] * local[axis];
    return point;
}

template <class V>
float Box<V>::GetReach(V direction) const {
    float reach = 0;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) reach += std::abs(extents[axis] * Dot(direction, axes[axis]));
    return reach;
}

template <class V>
std::array<V, 1 << DimensionOf<V>> Box<V>::CalcVertices() const {
    std::array<V, 1 << DimensionOf<V>> vertices;
    for (int vertex = 0; vertex < static_cast<int>(vertices.size()); ++vertex) {
        V local;
        for (int axis = 0; axis < DimensionOf<V>; ++axis) {
            local[axis] = IsUpperVertex(vertex, axis) ? extents[axis] : -extents[axis];
        }
        vertices[vertex] = ToWorldPoint(local);
    }
    return vertices;
}

template <class V>
bool Box<V>::Contains(V point) const {
    const V offset = point - center;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        const float along = Dot(offset, axes[axis]);
        if (along < -extents[axis] || along > extents[axis]) return false;
    }
    return true;
}

template <class V>
std::string Box<V>::ToString() const {
    std::string text = fmt::format("[center: {} axes:", VectorMath::ToString(center));
    for (const V& axis : axes) text += " " + VectorMath::ToString(axis);
    return text + fmt::format(" extents: {}]", VectorMath::ToString(extents));
}

template struct Box<Vector2>;
template struct Box<Vector3>;

}  // namespace undercut::geometry
