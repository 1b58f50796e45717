#include "geometry/shapes/Ball.h"

#include <fmt/format.h>

#include "geometry/numeric/LinearSystem.h"
#include "geometry/shapes/AxisAlignedBox.h"

namespace undercut::geometry {

template <class V>
Ball<V> Ball<V>::CreateFromPointsAxisAligned(std::span<const V> points) {
    if (points.empty()) return {};
    V center, extents;
    AxisAlignedBox<V>::CreateFromPoints(points).CalcCenterExtents(center, extents);
    return {center, extents.Magnitude()};
}

template <class V>
Ball<V> Ball<V>::CreateFromPointsAverage(std::span<const V> points) {
    if (points.empty()) return {};
    V sum;
    for (const V& point : points) sum += point;
    const V center = sum / static_cast<float>(points.size());
    float sqrRadius = 0;
    for (const V& point : points) sqrRadius = std::max(sqrRadius, (point - center).SqrMagnitude());
    return {center, std::sqrt(sqrRadius)};
}

template <class V>
bool Ball<V>::CreateCircumscribed(V p0, V p1, V p2, Ball& circle) requires Planar<V> {
    // The centre is as far from p0 as from each other corner: Dot(e, x) = |e|^2 / 2 for each edge e from p0.
    const V e1 = p1 - p0, e2 = p2 - p0;
    const FloatMatrix edges{{e1.x, e1.y}, {e2.x, e2.y}};
    V offset;
    if (!LinearSystem::Solve2(edges, V{e1.SqrMagnitude() * 0.5f, e2.SqrMagnitude() * 0.5f}, offset, ZeroTolerance)) {
        circle = {};
        return false;
    }
    circle = {p0 + offset, offset.Magnitude()};
    return true;
}

template <class V>
bool Ball<V>::CreateInscribed(V p0, V p1, V p2, Ball& circle) requires Planar<V> {
    circle = {};
    const float side2 = (p1 - p0).Magnitude(), side1 = (p2 - p0).Magnitude(), side0 = (p2 - p1).Magnitude();
    const float perimeter = side0 + side1 + side2;
    if (perimeter <= ZeroTolerance) return false;
    // Each corner weighs as much as the side opposite it.
    const float radius = std::abs(DotPerp(p1 - p0, p2 - p0)) / perimeter;
    if (radius <= ZeroTolerance) return false;
    circle = {(p0 * side0 + p1 * side1 + p2 * side2) / perimeter, radius};
    return true;
}

template <class V>
bool Ball<V>::CreateCircumscribed(V p0, V p1, V p2, V p3, Ball& sphere) requires Spatial<V> {
    // The centre is as far from p0 as from each other corner: Dot(e, x) = |e|^2 / 2 for each edge e from p0.
    const V e1 = p1 - p0, e2 = p2 - p0, e3 = p3 - p0;
    const FloatMatrix edges{{e1.x, e1.y, e1.z}, {e2.x, e2.y, e2.z}, {e3.x, e3.y, e3.z}};
    const V halfSquares{e1.SqrMagnitude() * 0.5f, e2.SqrMagnitude() * 0.5f, e3.SqrMagnitude() * 0.5f};
    V offset;
    if (!LinearSystem::Solve3(edges, halfSquares, offset, ZeroTolerance)) {
        sphere = {};
        return false;
    }
    sphere = {p0 + offset, offset.Magnitude()};
    return true;
}

template <class V>
bool Ball<V>::CreateInscribed(V p0, V p1, V p2, V p3, Ball& sphere) requires Spatial<V> {
    sphere = {};
    const V e1 = p1 - p0, e2 = p2 - p0, e3 = p3 - p0;
    // The unit normals of the faces opposite p0, p1, p2 and p3, all turned the same way.
    std::array<V, 4> normals{Cross(p3 - p1, p2 - p1), Cross(e2, e3), Cross(e3, e1), Cross(e1, e2)};
    for (V& normal : normals) {
        if (VectorMath::Normalize(normal, ZeroTolerance) < ZeroTolerance) return false;
    }
    // The centre, measured from p3, lies as far from the faces through p3 as from the one through p0.
    const auto row = [&](int face) { return normals[face] - normals[0]; };
    const V r1 = row(1), r2 = row(2), r3 = row(3);
    const FloatMatrix rows{{r1.x, r1.y, r1.z}, {r2.x, r2.y, r2.z}, {r3.x, r3.y, r3.z}};
    V offset;
    if (!LinearSystem::Solve3(rows, V{0, 0, -Dot(e3, normals[3])}, offset, ZeroTolerance)) return false;
    sphere = {p3 + offset, std::abs(Dot(normals[0], offset))};
    return true;
}

template <class V>
V Ball<V>::Eval(float angle) const requires Planar<V> {
    return center + V{std::cos(angle), std::sin(angle)} * radius;
}

template <class V>
void Ball<V>::Include(const Ball& other) {
    const V offset = other.center - center;
    const float sqrDistance = offset.SqrMagnitude();
    const float radiusGain = other.radius - radius;
    if (radiusGain * radiusGain >= sqrDistance) {
        if (radiusGain >= 0) *this = other;  // Else this one holds the other already.
        return;
    }
    const float distance = std::sqrt(sqrDistance);
    if (distance > ZeroTolerance) center += offset * ((radiusGain + distance) / (2 * distance));
    radius = (distance + radius + other.radius) * 0.5f;
}

template <class V>
std::string Ball<V>::ToString() const {
    return fmt::format("[center: {} radius: {}]", VectorMath::ToString(center), radius);
}

template struct Ball<Vector2>;
template struct Ball<Vector3>;

}  // namespace undercut::geometry
