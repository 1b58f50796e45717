#pragma once

#include "geometry/shapes/AxisAlignedBox.h"

namespace undercut::geometry {

/// An oriented box: it reaches `extents[i]` both ways along `axes[i]`, which are perpendicular and of unit length.
template <class V>
struct Box {
    Box() = default;
    Box(V center, V axis0, V axis1, V extents) requires Planar<V>
        : center(center), axes{axis0, axis1}, extents(extents) {}
    Box(V center, V axis0, V axis1, V axis2, V extents) requires Spatial<V>
        : center(center), axes{axis0, axis1, axis2}, extents(extents) {}
    explicit Box(const AxisAlignedBox<V>& box);
    /// Along the points' principal axes; all zeros for no points.
    static Box CreateFromPoints(std::span<const V> points);

    /// Zero for an index that is no axis.
    V GetAxis(int index) const;
    /// A direction's components along the axes.
    V ToLocalDirection(V direction) const;
    V ToLocalPoint(V point) const { return ToLocalDirection(point - center); }
    V ToWorldPoint(V local) const;
    /// Half the length of the box's shadow on a direction.
    float GetReach(V direction) const;

    /// In the order of `AxisAlignedBox::CalcVertices`.
    std::array<V, 1 << DimensionOf<V>> CalcVertices() const;
    bool Contains(V point) const;
    /// Grows around both boxes, turning halfway towards the other.
    void Include(const Box& other);
    std::string ToString() const;

    V center;
    std::array<V, DimensionOf<V>> axes{};
    V extents;
};
using Box2 = Box<Vector2>;
using Box3 = Box<Vector3>;

}  // namespace undercut::geometry
