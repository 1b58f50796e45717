#pragma once

#include "geometry/shapes/Ball.h"
#include "geometry/shapes/Box.h"

namespace undercut::geometry {

/// Tells on which side of a plane, or of a line in the plane, a shape lies: -1, 0 (on it or across it) or +1.
/// A point within `epsilon` of the divider is on it; a shape that crosses by less than that is still on one side.
template <class Divider, class V>
struct SideQueries {
    int QuerySide(V point, float epsilon = ZeroTolerance) const;
    int QuerySide(const Box<V>& box, float epsilon = ZeroTolerance) const;
    int QuerySide(const AxisAlignedBox<V>& box, float epsilon = ZeroTolerance) const;
    int QuerySide(const Ball<V>& ball, float epsilon = ZeroTolerance) const;

    template <class Shape>
    bool QuerySideNegative(const Shape& shape, float epsilon = ZeroTolerance) const {
        return Measure(shape).max <= epsilon;
    }
    template <class Shape>
    bool QuerySidePositive(const Shape& shape, float epsilon = ZeroTolerance) const {
        return Measure(shape).min >= -epsilon;
    }

private:
    /// The least and the greatest signed distance of a shape's points.
    struct Spread {
        float min, max;
    };
    Spread Measure(V point) const;
    Spread Measure(const Box<V>& box) const;
    Spread Measure(const AxisAlignedBox<V>& box) const;
    Spread Measure(const Ball<V>& ball) const;
    const Divider& Self() const;
};

}  // namespace undercut::geometry
