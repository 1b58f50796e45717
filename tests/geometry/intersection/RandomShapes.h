#pragma once

#include <algorithm>
#include <vector>

#include "base/XorShiftRandom.h"
#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/Intersection3.h"

namespace undercut::geometry::testing {

/// Seeded shapes of a size that keeps them near the origin and apart from degenerate.
class RandomShapes {
public:
    explicit RandomShapes(int seed) : random(seed) {}

    float Range(float min, float max) { return random.RangeFloat(min, max); }

    template <class V>
    V Point(float size = 6) {
        V point;
        for (int i = 0; i < DimensionOf<V>; ++i) point[i] = Range(-size, size);
        return point;
    }
    template <class V>
    V Direction() {
        if constexpr (Planar<V>) {
            return random.PointOnCircle(1).Normalized();
        } else {
            return random.PointOnSphere(1).Normalized();
        }
    }

    template <class V>
    Line<V> MakeLine() {
        return Line<V>(Point<V>(), Direction<V>());
    }
    Line2 MakeLine2() { return {Point<Vector2>(), Direction<Vector2>()}; }
    template <class V>
    Ray<V> MakeRay() {
        return {Point<V>(), Direction<V>()};
    }
    template <class V>
    Segment<V> MakeSegment() {
        return Segment<V>(Point<V>(), Point<V>());
    }

    template <class V>
    Box<V> MakeBox() {
        Box<V> box;
        box.center = Point<V>(3);
        for (int i = 0; i < DimensionOf<V>; ++i) box.extents[i] = Range(0.5f, 3);
        if constexpr (Planar<V>) {
            box.axes[0] = Direction<V>();
            box.axes[1] = -Perp(box.axes[0]);
        } else {
            box.axes[2] = Direction<V>();
            VectorMath::CompleteBasis(box.axes[0], box.axes[1], box.axes[2]);
        }
        return box;
    }
    template <class V>
    AxisAlignedBox<V> MakeAxisAlignedBox() {
        const V corner = Point<V>(4);
        V size;
        for (int i = 0; i < DimensionOf<V>; ++i) size[i] = Range(1, 5);
        return {corner, corner + size};
    }
    template <class V>
    Ball<V> MakeBall() {
        Ball<V> ball;
        ball.center = Point<V>(3);
        ball.radius = Range(0.5f, 4);
        return ball;
    }
    template <class V>
    Triangle<V> MakeTriangle() {
        return {Point<V>(4), Point<V>(4), Point<V>(4)};
    }
    /// Counter-clockwise, and not too thin.
    Triangle2 MakeTriangle2() {
        for (;;) {
            Triangle2 triangle(Point<Vector2>(4), Point<Vector2>(4), Point<Vector2>(4));
            if (triangle.CalcDeterminant() < 0) std::swap(triangle.v1, triangle.v2);
            if (triangle.CalcDeterminant() > 2) return triangle;
        }
    }
    /// A counter-clockwise regular polygon of 3 to 8 corners.
    std::vector<Vector2> MakeConvexOutline() {
        const int count = random.Range(3, 9);
        const Vector2 center = Point<Vector2>(3);
        const float radius = Range(1, 4), turn = random.NextAngle();
        std::vector<Vector2> outline;
        for (int i = 0; i < count; ++i) {
            const float angle = turn + Math::TwoPi * i / count;
            outline.push_back(center + Vector2(std::cos(angle), std::sin(angle)) * radius);
        }
        return outline;
    }

    XorShiftRandom random;
};

/// Whether a sampled condition held somewhere, nowhere, or too close to its edge to say.
enum class Sampled { Somewhere, Nowhere, Unsure };

/// Samples a component's points, finitely far along a line or ray. `depth` is how far a point lies inside the shape
/// (negative outside); inside by more than `margin` somewhere counts, outside by more than it everywhere too.
template <class V, class Depth>
Sampled SampleComponent(const LinearComponent<V>& component, Depth depth, float margin = 1e-3f) {
    const float from = std::max(component.min, -40.0f), to = std::min(component.max, 40.0f);
    constexpr int Count = 20000;
    float deepest = -Math::Infinity;
    for (int i = 0; i <= Count; ++i) deepest = std::max(deepest, depth(component.Eval(from + (to - from) * i / Count)));
    return deepest > margin ? Sampled::Somewhere : deepest < -margin ? Sampled::Nowhere : Sampled::Unsure;
}

/// Whether the found stretch from `first` to `last` on the component covers every sampled point that lies inside
/// by more than the margin.
template <class V, class Depth>
bool CoversSampledInside(const LinearComponent<V>& component, V first, V last, Depth depth, float margin = 1e-3f) {
    const float from = std::max(component.min, -40.0f), to = std::min(component.max, 40.0f);
    const float t0 = Dot(first - component.origin, component.direction);
    const float t1 = Dot(last - component.origin, component.direction);
    constexpr int Count = 20000;
    const float spacing = (to - from) / Count;
    for (int i = 0; i <= Count; ++i) {
        const float t = from + spacing * i;
        if (depth(component.Eval(t)) > margin && (t < std::min(t0, t1) - spacing || t > std::max(t0, t1) + spacing)) {
            return false;
        }
    }
    return true;
}

/// How far a point lies inside a box: the least clearance to a face.
template <class V>
float BoxDepth(V point, const Box<V>& box) {
    float depth = Math::Infinity;
    for (int i = 0; i < DimensionOf<V>; ++i) {
        depth = std::min(depth, box.extents[i] - std::abs(Dot(point - box.center, box.axes[i])));
    }
    return depth;
}

/// The distance from a point to a component.
template <class V>
float DistanceToComponent(V point, const LinearComponent<V>& component) {
    return (component.Eval(component.Clamp(Dot(point - component.origin, component.direction))) - point).Magnitude();
}

/// What a find reports lies on the component and inside the shape (`depth` at least 0 within the tolerance), and
/// the stretch it found covers everything that sampling saw inside.
template <class V, class Result, class Depth>
void ExpectFoundWithin(const LinearComponent<V>& component, const Result& result, bool found, Depth depth) {
    for (int i = 0; i < result.quantity; ++i) {
        const V point = i == 0 ? result.point0 : result.point1;
        EXPECT_LT(DistanceToComponent(point, component), 1e-3f);
        EXPECT_GT(depth(point), -1e-3f);
    }
    if (found) {
        const V last = result.quantity == 2 ? result.point1 : result.point0;
        EXPECT_TRUE(CoversSampledInside(component, result.point0, last, depth));
    }
}

}  // namespace undercut::geometry::testing
