#pragma once

#include <algorithm>

#include "geometry/intersection/Intersection.h"
#include "geometry/shapes/Box.h"
#include "geometry/shapes/Linear.h"

/// What the plane and space routines share: the clipping of a component against a solid box, and tests that are
/// their finds without the record.
namespace undercut::geometry::Intersection {

/// The signed distances of a triangle's three corners from a line or plane, and their sides: -1, 0 or +1, with the
/// distances within the tolerance set to 0 and counted as on it.
struct CornerSides {
    template <class Distance>
    explicit CornerSides(Distance distanceOf) {
        for (int i = 0; i < 3; ++i) {
            distances[i] = distanceOf(i);
            if (distances[i] > ZeroTolerance) {
                signs[i] = 1;
                ++positive;
            } else if (distances[i] < -ZeroTolerance) {
                signs[i] = -1;
                ++negative;
            } else {
                distances[i] = 0;
                ++zero;
            }
        }
    }
    bool IsOneSide() const { return positive == 3 || negative == 3; }
    /// The first corner with the sign.
    int Find(int sign) const { return signs[0] == sign ? 0 : signs[1] == sign ? 1 : 2; }

    float distances[3]{};
    int signs[3]{};
    int positive = 0, negative = 0, zero = 0;
};

/// A Test that says what its Find would, computing the record and throwing it away.
template <class Record, class Find, class First, class Second>
bool TestByFind(Find find, const First& first, const Second& second, IntersectionType* type) {
    Record record;
    const bool found = find(first, second, record);
    if (type) *type = record.type;
    return found;
}

/// Narrows [t0, t1] to the side of one face where numerator <= denominator * t; false when nothing is left. A face
/// passed by no more than the parameter tolerance still leaves the point where the component touches it, so that a
/// component that only touches the box keeps that point whatever the rounding of its direction.
inline bool ClipParameter(float denominator, float numerator, float& t0, float& t1) {
    if (denominator > 0) {
        const float t = numerator / denominator;
        if (t > t1 + ParameterTolerance) return false;
        if (t > t0) t0 = std::min(t, t1);
        return true;
    }
    if (denominator < 0) {
        const float t = numerator / denominator;
        if (t < t0 - ParameterTolerance) return false;
        if (t < t1) t1 = std::max(t, t0);
        return true;
    }
    return numerator <= 0;
}

/// The stretch of a component inside a solid box, face pair by face pair.
template <class V>
PointPairIntersection<V> ClipToBox(const LinearComponent<V>& component, const Box<V>& box) {
    const V delta = component.origin - box.center;
    float t0 = component.min, t1 = component.max;
    for (int i = 0; i < DimensionOf<V>; ++i) {
        const float origin = Dot(delta, box.axes[i]), direction = Dot(component.direction, box.axes[i]);
        if (!ClipParameter(direction, -origin - box.extents[i], t0, t1) ||
            !ClipParameter(-direction, origin - box.extents[i], t0, t1)) {
            return {};
        }
    }
    PointPairIntersection<V> result;
    result.point0 = component.Eval(t0);
    if (t1 - t0 > OverlapTolerance) {  // A narrower stretch is where the component touches an edge or corner.
        result.type = IntersectionType::Segment;
        result.quantity = 2;
        result.point1 = component.Eval(t1);
    } else {
        result.type = IntersectionType::Point;
        result.quantity = 1;
    }
    return result;
}

/// Whether a ball reaches a box: the squared excess of its centre beyond the faces, summed, against its radius.
template <class V>
bool BallReachesBox(V center, float radius, const Box<V>& box) {
    const V delta = center - box.center;
    float sum = 0;
    for (int i = 0; i < DimensionOf<V>; ++i) {
        const float offset = Dot(delta, box.axes[i]), extent = box.extents[i];
        if (offset < -extent) sum += Math::Square(offset + extent);
        if (offset > extent) sum += Math::Square(offset - extent);
    }
    return sum <= radius * radius;
}
template <class V>
bool BallReachesBox(V center, float radius, const AxisAlignedBox<V>& box) {
    float sum = 0;
    for (int i = 0; i < DimensionOf<V>; ++i) {
        if (center[i] < box.min[i]) sum += Math::Square(center[i] - box.min[i]);
        if (center[i] > box.max[i]) sum += Math::Square(center[i] - box.max[i]);
    }
    return sum <= radius * radius;
}

/// The overlap of two axis-aligned boxes; all zeros and false when they are apart, a flat box when they touch.
template <class V>
bool OverlapAxisAlignedBoxes(const AxisAlignedBox<V>& box0, const AxisAlignedBox<V>& box1, AxisAlignedBox<V>& overlap) {
    for (int i = 0; i < DimensionOf<V>; ++i) {
        if (box0.max[i] < box1.min[i] || box0.min[i] > box1.max[i]) {
            overlap = {};
            return false;
        }
    }
    for (int i = 0; i < DimensionOf<V>; ++i) {
        overlap.min[i] = std::max(box0.min[i], box1.min[i]);
        overlap.max[i] = std::min(box0.max[i], box1.max[i]);
    }
    return true;
}

}  // namespace undercut::geometry::Intersection
