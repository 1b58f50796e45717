/*
 * Compares the range of a shape's signed distances from a plane or line with a tolerance. The
 * divider derives from this template and supplies GetSignedDistance and GetNormal, which are
 * reached through Self. QuerySide gives one of three answers, while QuerySideNegative and
 * QuerySidePositive test one end of the range from Measure and accept equality. With epsilon 0, a
 * box that touches the divider from below is therefore 0 for QuerySide, yet passes
 * QuerySideNegative.
 */
#include "geometry/shapes/SideQueries.h"

#include "geometry/shapes/Linear.h"
#include "geometry/shapes/Plane3.h"

namespace undercut::geometry {

// A point has no reach, so it lies on the divider within the tolerance on either side.
template <class Divider, class V>
int SideQueries<Divider, V>::QuerySide(V point, float epsilon) const {
    const float distance = Self().GetSignedDistance(point);
    return distance < -epsilon ? -1 : distance > epsilon ? 1 : 0;
}

// The tests of the three shapes run in different orders, which matters only for a shape of no reach.
template <class Divider, class V>
int SideQueries<Divider, V>::QuerySide(const Box<V>& box, float epsilon) const {
    // The tests below ask whether distance + reach < epsilon or distance - reach > -epsilon. With
    // reach 2 and epsilon 0.1, a centre at 1.95 still gives 1, although the box crosses by 0.05.
    const float distance = Self().GetSignedDistance(box.center), reach = box.GetReach(Self().GetNormal());
    return distance < epsilon - reach ? -1 : distance > reach - epsilon ? 1 : 0;
}

template <class Divider, class V>
int SideQueries<Divider, V>::QuerySide(const AxisAlignedBox<V>& box, float epsilon) const {
    const Spread spread = Measure(box);
    // When the shape is thinner than the tolerance both tests can hold, and the first one wins: a
    // box of no size on the divider gives 1 here, but -1 in the overload for Box.
    return spread.min > -epsilon ? 1 : spread.max < epsilon ? -1 : 0;
}

template <class Divider, class V>
int SideQueries<Divider, V>::QuerySide(const Ball<V>& ball, float epsilon) const {
    const float distance = Self().GetSignedDistance(ball.center);
    return distance > ball.radius - epsilon ? 1 : distance < epsilon - ball.radius ? -1 : 0;
}

template <class Divider, class V>
auto SideQueries<Divider, V>::Measure(V point) const -> Spread {
    const float distance = Self().GetSignedDistance(point);
    return {distance, distance};
}

template <class Divider, class V>
auto SideQueries<Divider, V>::Measure(const Box<V>& box) const -> Spread {
    const float distance = Self().GetSignedDistance(box.center), reach = box.GetReach(Self().GetNormal());
    return {distance - reach, distance + reach};
}

template <class Divider, class V>
auto SideQueries<Divider, V>::Measure(const AxisAlignedBox<V>& box) const -> Spread {
    // The corners nearest to and farthest along the normal.
    const V normal = Self().GetNormal();
    V nearest, farthest;
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        // For a normal of (0.6, -0.8) and a box from (0, 0) to (1, 1) this picks (0, 1) and (1,
        // 0), whose distances bound those of the other corners. Along an axis where the normal is
        // 0, either side gives the same distance.
        const bool rising = normal[axis] >= 0;
        nearest[axis] = rising ? box.min[axis] : box.max[axis];
        farthest[axis] = rising ? box.max[axis] : box.min[axis];
    }
    return {Self().GetSignedDistance(nearest), Self().GetSignedDistance(farthest)};
}

template <class Divider, class V>
auto SideQueries<Divider, V>::Measure(const Ball<V>& ball) const -> Spread {
    const float distance = Self().GetSignedDistance(ball.center);
    return {distance - ball.radius, distance + ball.radius};
}

template <class Divider, class V>
const Divider& SideQueries<Divider, V>::Self() const {
    // Valid only because a Divider inherits from the instantiation that names it.
    return static_cast<const Divider&>(*this);
}

template struct SideQueries<Plane3, Vector3>;
template struct SideQueries<Line2, Vector2>;

}  // namespace undercut::geometry
