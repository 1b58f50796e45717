#pragma once

#include <array>

namespace undercut::geometry {

/// The shape that two shapes have in common.
enum class IntersectionType { Empty = 0, Point = 1, Segment = 2, Ray = 3, Line = 4, Polygon = 5, Plane = 6, Other = 8 };

namespace Intersection {
inline constexpr float ParameterTolerance = 1e-5f;  // Widens the range of a ray or segment.
inline constexpr float ParallelTolerance = 1e-5f;
inline constexpr float OverlapTolerance = 1e-5f;  // A narrower overlap is a single point.
}  // namespace Intersection

/// One point, or two: the ends of a `Segment`, in the order in which the first shape passes them.
template <class V>
struct PointPairIntersection {
    IntersectionType type = IntersectionType::Empty;
    int quantity = 0;
    V point0;
    V point1;
};

/// The same with the points' parameters along the first shape. A segment's run from 0 at p0 to 1 at p1.
template <class V>
struct ParametricIntersection : PointPairIntersection<V> {
    float parameter0 = 0;
    float parameter1 = 0;
};

/// Up to six points, as many as two triangles can share. Any other index reads as zero and is not written.
template <class V>
struct PolygonIntersection {
    static constexpr int MaxPoints = 6;

    V GetPoint(int index) const { return index >= 0 && index < MaxPoints ? points[index] : V{}; }
    void SetPoint(int index, V point) {
        if (index >= 0 && index < MaxPoints) points[index] = point;
    }
    void AddPoint(V point) {
        if (quantity < MaxPoints) points[quantity++] = point;
    }

    IntersectionType type = IntersectionType::Empty;
    int quantity = 0;
    std::array<V, MaxPoints> points{};
};

}  // namespace undercut::geometry
