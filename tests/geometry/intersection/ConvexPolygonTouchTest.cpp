#include <gtest/gtest.h>

#include <random>

#include "geometry/intersection/ExactClip.h"
#include "geometry/intersection/Intersection2.h"

// Lines, rays and segments between points of a whole-number grid, against counter-clockwise triangles with their
// corners on it. Many pass through a corner or run along an edge, which exact arithmetic decides; the rounding of
// their directions must not.
namespace undercut::geometry {
namespace {

using testing::ExactStretch;
using testing::Fraction;
using testing::Reach;

// The grid's exact clipping, apart from the other files of this program.
namespace exact_polygon {

struct GridPoint {
    long long x, y;
};

/// What the component from `from` through `to` has in common with the counter-clockwise triangle.
IntersectionType Meeting(GridPoint from, GridPoint to, const std::array<GridPoint, 3>& corners, Reach reach) {
    ExactStretch stretch(reach);
    for (int i = 0; i < 3; ++i) {
        const GridPoint a = corners[i], b = corners[(i + 1) % 3];
        const long long nx = b.y - a.y, ny = a.x - b.x;  // Outward.
        // Inside the edge where n . (from + s (to - from) - a) <= 0, that is s * across <= ahead.
        const long long ahead = nx * (a.x - from.x) + ny * (a.y - from.y);
        const long long across = nx * (to.x - from.x) + ny * (to.y - from.y);
        if (across == 0) {
            if (ahead < 0) return IntersectionType::Empty;
            continue;
        }
        const Fraction bound = across > 0 ? Fraction{ahead, across} : Fraction{-ahead, -across};
        if (across > 0) stretch.LowerLast(bound);
        if (across < 0) stretch.RaiseFirst(bound);
    }
    return stretch.GetMeeting();
}

}  // namespace exact_polygon

TEST(ConvexPolygonTouch, ComponentsMeetTrianglesAsExactArithmeticSays) {
    using exact_polygon::GridPoint;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-3, 3);
    const auto draw = [&] { return GridPoint{coordinate(random), coordinate(random)}; };
    const auto at = [](GridPoint p) { return Vector2{static_cast<float>(p.x), static_cast<float>(p.y)}; };
    for (int trial = 0; trial < 4000; ++trial) {
        std::array<GridPoint, 3> corners{draw(), draw(), draw()};
        const long long turn = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                               (corners[1].y - corners[0].y) * (corners[2].x - corners[0].x);
        if (turn == 0) continue;
        if (turn < 0) std::swap(corners[1], corners[2]);
        const GridPoint from = draw(), to = draw();
        if (from.x == to.x && from.y == to.y) continue;
        const std::vector<Vector2> vertices{at(corners[0]), at(corners[1]), at(corners[2])};
        const Polygon2 polygon(vertices);
        const Vector2 p0 = at(from), p1 = at(to);
        const auto where = polygon.ToString() + " from " + VectorMath::ToString(p0) + " to " + VectorMath::ToString(p1);
        ParametricIntersection<Vector2> result;
        Intersection2::FindLineConvexPolygon(Line2(p0, (p1 - p0).Normalized()), polygon, result);
        EXPECT_EQ(result.type, exact_polygon::Meeting(from, to, corners, Reach::Line)) << "line " << where;
        Intersection2::FindRayConvexPolygon(Ray2{p0, (p1 - p0).Normalized()}, polygon, result);
        EXPECT_EQ(result.type, exact_polygon::Meeting(from, to, corners, Reach::Ray)) << "ray " << where;
        Intersection2::FindSegmentConvexPolygon(Segment2(p0, p1), polygon, result);
        EXPECT_EQ(result.type, exact_polygon::Meeting(from, to, corners, Reach::Segment)) << "segment " << where;
    }
}

}  // namespace
}  // namespace undercut::geometry
