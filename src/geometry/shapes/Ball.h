#pragma once

#include <span>

#include "geometry/math/VectorMath.h"

namespace undercut::geometry {

/// The points within `radius` of `center`: a circle in the plane, a sphere in space.
template <class V>
struct Ball {
    // Around the points' bounding box, or around their mean. All zeros for no points.
    static Ball CreateFromPointsAxisAligned(std::span<const V> points);
    static Ball CreateFromPointsAverage(std::span<const V> points);

    // Of a triangle or a tetrahedron. A flat one gives false and all zeros.
    static bool CreateCircumscribed(V p0, V p1, V p2, Ball& circle) requires Planar<V>;
    static bool CreateInscribed(V p0, V p1, V p2, Ball& circle) requires Planar<V>;
    static bool CreateCircumscribed(V p0, V p1, V p2, V p3, Ball& sphere) requires Spatial<V>;
    static bool CreateInscribed(V p0, V p1, V p2, V p3, Ball& sphere) requires Spatial<V>;

    /// The point of the rim at an angle, in radians from +x.
    V Eval(float angle) const requires Planar<V>;
    bool Contains(V point) const { return (point - center).SqrMagnitude() <= radius * radius; }
    /// Grows to the smallest that holds both.
    void Include(const Ball& other);
    std::string ToString() const;

    V center;
    float radius = 0;
};
using Circle2 = Ball<Vector2>;
using Sphere3 = Ball<Vector3>;

}  // namespace undercut::geometry
