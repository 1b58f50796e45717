/*
 * Pins the behaviour of boxes whose sides follow the coordinate axes and of boxes that carry axes
 * of their own, in the plane and in space. Hand-picked numbers fix exact results such as vertex
 * order and the closed boundary, while random points and frames check containment together with
 * tightness. The two kinds meet in the last test, where turning one into the other must leave the
 * vertices and their order as they were.
 */
#include <gmock/gmock.h>

#include "geometry/distance/RandomShapes.h"
#include "geometry/shapes/Box.h"

namespace undercut::geometry {
namespace {

TEST(AxisAlignedBox, GrowsAroundItsPoints) {
    EXPECT_EQ(AxisAlignedBox2::CreateFromPoints({}).max, Vector2());
    const Vector2 single{2, -3};
    const AxisAlignedBox2 point = AxisAlignedBox2::CreateFromPoints(std::span(&single, 1));
    EXPECT_EQ(point.min, single);
    EXPECT_EQ(point.max, single);

    RandomShapes random(100);
    std::vector<Vector3> points;
    for (int i = 0; i < 50; ++i) points.push_back(random.Point3());
    const AxisAlignedBox3 box = AxisAlignedBox3::CreateFromPoints(points);
    for (const Vector3& p : points) EXPECT_TRUE(box.Contains(p));
    // Containment alone would also pass for a box that is too large. The exact comparison needs
    // each bound to be a coordinate taken over unchanged from one of the points.
    for (int axis = 0; axis < 3; ++axis) {  // Each face touches a point.
        EXPECT_TRUE(std::ranges::any_of(points, [&](Vector3 p) { return p[axis] == box.min[axis]; }));
        EXPECT_TRUE(std::ranges::any_of(points, [&](Vector3 p) { return p[axis] == box.max[axis]; }));
    }
}

TEST(AxisAlignedBox, IncludeMovesOnlyTheBoundThatThePointPasses) {
    AxisAlignedBox2 box{{0, 0}, {2, 2}};
    box.Include({-1, 1});
    EXPECT_EQ(box.min, Vector2(-1, 0));
    EXPECT_EQ(box.max, Vector2(2, 2));
    box.Include({1, 5});
    EXPECT_EQ(box.max, Vector2(2, 5));
}

TEST(AxisAlignedBox, VerticesGoRoundEachFace) {
    const AxisAlignedBox3 box{{0, 0, 0}, {1, 2, 3}};
    // The order matters: once round the face at z = 0, then the same round at z = 3, so vertex i +
    // 4 lies above vertex i.
    EXPECT_THAT(box.CalcVertices(),
                testing::ElementsAre(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 2, 0), Vector3(0, 2, 0),
                                     Vector3(0, 0, 3), Vector3(1, 0, 3), Vector3(1, 2, 3), Vector3(0, 2, 3)));
    const AxisAlignedBox2 flat{{0, 0}, {1, 2}};
    EXPECT_THAT(flat.CalcVertices(), testing::ElementsAre(Vector2(0, 0), Vector2(1, 0), Vector2(1, 2), Vector2(0, 2)));
    Vector2 center, extents;
    flat.CalcCenterExtents(center, extents);
    EXPECT_EQ(center, Vector2(0.5f, 1));
    EXPECT_EQ(extents, Vector2(0.5f, 1));
}

TEST(AxisAlignedBox, BoundaryCountsAsInside) {
    // The arguments are the centre and the half sizes, so the box spans (0, -1, -2) to (2, 3, 4)
    // and the first query is one of its corners.
    const AxisAlignedBox3 box = AxisAlignedBox3::CreateFromBounds({1, 1, 1}, {1, 2, 3});
    EXPECT_TRUE(box.Contains({2, -1, 4}));
    EXPECT_FALSE(box.Contains({2.001f, 0, 0}));
    EXPECT_FLOAT_EQ(box.DistanceTo({4, 1, 1}), 2);
}

TEST(Box, AnIndexThatIsNoAxisGivesZero) {
    const Box2 flat({0, 0}, {1, 0}, {0, 1}, {1, 1});
    const Box3 box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
    EXPECT_EQ(flat.GetAxis(1), Vector2(0, 1));
    EXPECT_EQ(flat.GetAxis(2), Vector2());
    EXPECT_EQ(flat.GetAxis(-1), Vector2());
    EXPECT_EQ(box.GetAxis(2), Vector3(0, 0, 1));
    EXPECT_EQ(box.GetAxis(3), Vector3());
}

TEST(Box, TurnedBoxesContainTheirVerticesAndNoMore) {
    RandomShapes random(101);
    for (int trial = 0; trial < 50; ++trial) {
        Vector3 axes[3];
        axes[0] = random.Direction3();
        RandomShapes::Frame(axes[0], axes[1], axes[2]);
        const Box3 box(random.Point3(), axes[0], axes[1], axes[2], {random.Uniform(0, 2), 1, 2});
        for (const Vector3& vertex : box.CalcVertices()) {
            // The vertex itself may round to either side, so it is moved a ten-thousandth of the
            // way to the centre, and as far outward. When the first extent is near 0, the outward
            // step still leaves the box along the other two axes.
            const Vector3 inward = (box.center - vertex) * 1e-4f;
            EXPECT_TRUE(box.Contains(vertex + inward));
            EXPECT_FALSE(box.Contains(vertex - inward));
        }
    }
}

TEST(Box, FromAnAxisAlignedBoxKeepsItsVertices) {
    const AxisAlignedBox3 aligned{{-1, 0, 2}, {3, 1, 5}};
    EXPECT_EQ(Box3(aligned).CalcVertices(), aligned.CalcVertices());
    const AxisAlignedBox2 flat{{-1, 0}, {3, 1}};
    EXPECT_EQ(Box2(flat).CalcVertices(), flat.CalcVertices());
}

}  // namespace
}  // namespace undercut::geometry
