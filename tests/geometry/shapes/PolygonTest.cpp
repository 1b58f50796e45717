/*
 * Checks outlines of straight edges: their measures, winding, convexity and containment tests, and
 * polygons in space that are held to a plane. Small outlines with known numbers cover the exact
 * results and the degenerate cases. Random convex outlines compare the containment methods with a
 * direct test against the edge normals, in both windings. The last test goes from vertices to
 * edges to plane projections, and there the edges are updated after the vertices have been set.
 */
#include <gmock/gmock.h>

#include "geometry/distance/RandomShapes.h"
#include "geometry/shapes/Polygon.h"

namespace undercut::geometry {
namespace {

// Counter-clockwise from the origin. The edge checks depend on this order, and the clockwise case
// is made by reading it backwards.
const std::vector<Vector2> unitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(Polygon, UnitSquare) {
    const Polygon2 square(unitSquare);
    EXPECT_EQ(square.CalcPerimeter(), 4);
    EXPECT_EQ(square.CalcArea(), 1);
    Orientation orientation;
    EXPECT_TRUE(square.GetConvexity(orientation));
    EXPECT_EQ(orientation, Orientation::CounterClockwise);
    // Edge i runs from vertex i to the next one, and the last edge closes the outline back to
    // vertex 0.
    EXPECT_EQ(square.Edges()[3].point0, Vector2(0, 1));
    EXPECT_EQ(square.Edges()[3].point1, Vector2(0, 0));
    EXPECT_EQ(square.Edges()[0].normal, Vector2(0, -1));  // Outward.

    const Polygon2 clockwise(std::vector<Vector2>(unitSquare.rbegin(), unitSquare.rend()));
    EXPECT_TRUE(clockwise.GetConvexity(orientation));
    EXPECT_EQ(orientation, Orientation::Clockwise);
    // The area stays positive for a clockwise outline; the winding shows in the orientation alone.
    EXPECT_EQ(clockwise.CalcArea(), 1);
}

TEST(Polygon, ConvexityWinding) {
    Orientation orientation;
    // The repeated (1, 0) makes an edge of no length, which must not count as a turn either way.
    const Polygon2 repeated(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(repeated.GetConvexity(orientation));
    EXPECT_EQ(orientation, Orientation::CounterClockwise);
    // The cross products of successive edges are 4, 1, -2 and 1, so the corner at (1, 1) turns
    // against the others.
    const Polygon2 arrow(std::vector<Vector2>{{0, 0}, {2, 1}, {0, 2}, {1, 1}});
    EXPECT_FALSE(arrow.GetConvexity(orientation));
    EXPECT_EQ(orientation, Orientation::None);
    EXPECT_FALSE(arrow.IsConvex());
    // Without a single turn there is no winding to report, and the outline does not count as
    // convex.
    const Polygon2 straight(std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(straight.GetConvexity(orientation));
    EXPECT_EQ(orientation, Orientation::None);
    EXPECT_FALSE(Polygon2(0).GetConvexity(orientation));
}

TEST(Polygon, ZeroCornersAreWhereTheOutlineDoublesBack) {
    EXPECT_FALSE(Polygon2(unitSquare).HasZeroCorners());
    // At (2, 0) the outline runs straight back over the edge it came by, a corner with an angle of
    // zero.
    EXPECT_TRUE(Polygon2(std::vector<Vector2>{{0, 0}, {2, 0}, {1, 0}, {1, 1}}).HasZeroCorners());
    EXPECT_FALSE(Polygon2(0).HasZeroCorners());
}

/// A convex polygon of some vertices on an ellipse, counter-clockwise.
std::vector<Vector2> RandomConvex(RandomShapes& random) {
    std::vector<float> angles(static_cast<int>(random.Uniform(3, 9)));
    for (float& angle : angles) angle = random.Uniform(0, Math::TwoPi);
    // Going round the ellipse by rising angle gives the counter-clockwise order; unsorted angles
    // would make edges cross.
    std::ranges::sort(angles);
    const Vector2 center = random.Point2(2), size{random.Uniform(1, 4), random.Uniform(1, 4)};
    std::vector<Vector2> vertices;
    for (float angle : angles) vertices.push_back(center + Vector2(std::cos(angle) * size.x, std::sin(angle) * size.y));
    return vertices;
}

TEST(Polygon, ContainmentTestsAgreeWithTheEdges) {
    RandomShapes random(140);
    for (int trial = 0; trial < 100; ++trial) {
        const std::vector<Vector2> vertices = RandomConvex(random);
        const Polygon2 ccw(vertices), cw(std::vector<Vector2>(vertices.rbegin(), vertices.rend()));
        // Angles that fall close together can leave a sliver, which is skipped.
        if (ccw.CalcArea() < 0.1f) continue;
        for (int query = 0; query < 30; ++query) {
            const Vector2 point = random.Point2(6);
            // Inside when to the left of every edge, as far as the sign can tell.
            float nearest = Math::Infinity;
            bool inside = true;
            for (const Edge2& edge : ccw.Edges()) {
                // The normals of a counter-clockwise outline point outward, so a positive value
                // means outside that edge.
                const float side = Dot(point - edge.point0, edge.normal);
                nearest = std::min(nearest, std::abs(side));
                inside = inside && side <= 0;
            }
            // Close to an edge's line, rounding may give the methods under test a different sign
            // from the one computed here.
            if (nearest < 1e-3f) continue;
            EXPECT_EQ(ccw.ContainsConvexCCW(point), inside);
            EXPECT_EQ(cw.ContainsConvexCW(point), inside);
            EXPECT_EQ(ccw.ContainsSimple(point), inside);
            EXPECT_EQ(cw.ContainsSimple(point), inside);
        }
    }
}

TEST(Polygon, BoundaryCountsForTheConvexTests) {
    const Polygon2 square(unitSquare);
    EXPECT_TRUE(square.ContainsConvexCCW({0.5f, 0.5f}));
    EXPECT_TRUE(square.ContainsConvexCCW({1, 0.5f}));
    EXPECT_TRUE(square.ContainsConvexCCW({0, 0}));
    EXPECT_FALSE(square.ContainsConvexCCW({2, 0.5f}));
    // ContainsSimple is asked here about points clearly inside or outside, so nothing is fixed for
    // its boundary.
    EXPECT_TRUE(square.ContainsSimple({0.5f, 0.5f}));
    EXPECT_FALSE(square.ContainsSimple({2, 0.5f}));
}

TEST(Polygon, SimpleContainmentOfAConcaveOutline) {
    const Polygon2 ell(std::vector<Vector2>{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(ell.ContainsSimple({0.5f, 2.5f}));
    EXPECT_TRUE(ell.ContainsSimple({2.5f, 0.5f}));
    // This point lies in the notch, though within the range of the vertices on both axes.
    EXPECT_FALSE(ell.ContainsSimple({2, 2}));
    EXPECT_EQ(ell.CalcArea(), 5);
}

TEST(Polygon, FewerThanThreeVerticesContainNothing) {
    // The query (1, 0) lies on the two-vertex outline and still counts as outside. That outline's
    // perimeter is 4, since it runs 2 there and 2 back.
    for (const std::vector<Vector2>& vertices : std::vector<std::vector<Vector2>>{{}, {{1, 1}}, {{0, 0}, {2, 0}}}) {
        const Polygon2 polygon(vertices);
        EXPECT_FALSE(polygon.ContainsConvexCCW({1, 0}));
        EXPECT_FALSE(polygon.ContainsConvexCW({1, 0}));
        EXPECT_FALSE(polygon.ContainsSimple({1, 0}));
        EXPECT_EQ(polygon.CalcPerimeter(), vertices.size() == 2 ? 4 : 0);
    }
    EXPECT_THROW(Polygon2(1).CalcArea(), std::out_of_range);
    EXPECT_EQ(Polygon2(std::vector<Vector2>{{0, 0}, {2, 0}}).CalcArea(), 0);
    EXPECT_THROW(Polygon2(2).GetVertex(2), std::out_of_range);
}

TEST(Polygon, SpatialPolygonsStayOnTheirPlane) {
    Polygon3 polygon(3, Plane3({0, 0, 1}, 2));
    // Setting a vertex drops it onto the plane z = 2, so (0, 0, 5) is stored as (0, 0, 2).
    polygon.SetVertex(0, {0, 0, 5});
    polygon.SetVertex(1, {4, 0, -1});
    polygon.SetVertex(2, {0, 3, 2});
    polygon.UpdateEdges();
    EXPECT_EQ(polygon.GetVertex(0), Vector3(0, 0, 2));
    // The sides are 4, 5 and 3 as measured between the projected vertices.
    EXPECT_EQ(polygon.CalcPerimeter(), 12);
    EXPECT_EQ(polygon.Edges()[0].normal, Vector3(0, 1, 0));  // Inward for a counter-clockwise outline.

    // The value 7 gives the coordinates y and z, so (4, 0, 2) becomes (0, 2).
    const Polygon2 side = Polygon2::CreateProjected(polygon, static_cast<ProjectionPlane>(7));
    EXPECT_EQ(side.GetVertex(1), Vector2(0, 2));
    EXPECT_EQ(Polygon2::CreateProjected(polygon, ProjectionPlane::XZ).GetVertex(1), Vector2(4, 2));
    EXPECT_EQ(Polygon2::CreateProjected(polygon, ProjectionPlane::XY).CalcArea(), 6);
}

}  // namespace
}  // namespace undercut::geometry
