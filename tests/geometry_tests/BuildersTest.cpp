/*
 * Checks the static helpers of GeometryTestBase that build shapes from a handle's transform,
 * scatter random child points and draw figures as gizmos. Each test gets a fresh scene root and an
 * owner object from the fixture. The drawing tests collect shapes through a GizmoRecording, which
 * lasts only for its inner block, and then read the list by index, so the drawing order matters.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "geometry_tests/common/SceneRegistry.h"

namespace undercut::geometry_tests {
namespace {

class BuildersTest : public testing::Test {
protected:
    ~BuildersTest() override { World::Clear(); }

    // Must stay declared before owner, whose initialiser uses it.
    GameObject& root = GameObject::Create("Scene");
    GeometryTestBase& owner = SceneRegistry::AddTest<GeometryTestBase>(root, "Owner");
};

TEST_F(BuildersTest, ShapesTakeTheirAxesAndExtentsFromTheTransform) {
    // A quarter turn about z takes the x axis (1, 0, 0) to (0, 1, 0) and the y axis to (-1, 0, 0);
    // the scale becomes the extents.
    const Handle handle = SceneRegistry::MakeHandle(root, "shape", {{1, 2, 3}, {0, 0, 90}, {2, 3, 4}});
    const Box2 box = GeometryTestBase::CreateBox2(handle);
    EXPECT_NEAR(box.axes[0].x, 0, 1e-6f);
    EXPECT_NEAR(box.axes[0].y, 1, 1e-6f);
    EXPECT_NEAR(box.axes[1].x, -1, 1e-6f);
    EXPECT_EQ(GeometryTestBase::CreateBox3(handle).extents, (Vector3{2, 3, 4}));
    EXPECT_EQ(GeometryTestBase::CreateRectangle3(handle).extents, (Vector2{2, 3}));
    EXPECT_EQ(GeometryTestBase::CreateSphere3(handle).radius, 2);
    EXPECT_EQ(GeometryTestBase::CreatePolygon2({}).VertexCount(), 0);
}

// The children stand where the returned points are, and a second call replaces the first one's.
TEST_F(BuildersTest, RandomChildrenStandAtTheirPoints) {
    GeometryTestBase::CreateRandomChildren3(owner, 5, 6, 2, 3, 0.5f, 1);
    const std::vector<Vector3> points = GeometryTestBase::CreateRandomChildren3(owner, 7, 8, 2, 3, 0.5f, 1);
    World::Step();
    // Had the second call added to the first, there would be 12.
    ASSERT_EQ(owner.GetGameObject().GetChildCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(owner.GetGameObject().GetChild(i).transform.GetPosition(), points[i]);
        EXPECT_LE(std::abs(points[i].y), 1.0f);
    }
}

TEST_F(BuildersTest, GizmosDrawCornersInTheirOrder) {
    GizmoList gizmos;
    {
        GizmoRecording recording(gizmos);
        GeometryTestBase::DrawAxisAlignedBox2({{0, 0}, {2, 1}});
        GeometryTestBase::DrawRay2({{1, 0}, {0, 1}});
    }
    // Four box sides, then one ray.
    ASSERT_EQ(gizmos.size(), 5u);
    EXPECT_EQ(gizmos[0].from, (Vector3{0, 0, 0}));
    EXPECT_EQ(gizmos[0].to, (Vector3{2, 0, 0}));
    // The fourth side closes the loop at the first corner.
    EXPECT_EQ(gizmos[3].to, (Vector3{0, 0, 0}));
    // The ray is drawn 100 long: (1, 0) + 100 * (0, 1).
    EXPECT_EQ(gizmos[4].to, (Vector3{1, 100, 0}));
    // Outside a recording the figures go nowhere.
    GeometryTestBase::DrawPoint2({0, 0});
    EXPECT_EQ(gizmos.size(), 5u);
}

// A capsule's four sides lie on its surface, a radius from its axis, whichever way it leans.
TEST_F(BuildersTest, CapsuleSidesLieOnTheSurface) {
    for (const Vector3 end : {Vector3{4, 0, 0}, Vector3{3, 0, 3}, Vector3{1, 2, 2}}) {
        GizmoList gizmos;
        {
            GizmoRecording recording(gizmos);
            GeometryTestBase::DrawCapsule3({{{0, 0, 0}, end}, 0.5f});
        }
        ASSERT_EQ(gizmos.size(), 6u);
        const Vector3 axis = end.Normalized();
        for (int side = 0; side < 4; ++side) {
            EXPECT_NEAR(gizmos[side].from.Magnitude(), 0.5f, 1e-5f) << end.x << " " << side;
            // Square to the axis, so the 0.5 above is the distance from the axis itself.
            EXPECT_NEAR(Dot(gizmos[side].from, axis), 0, 1e-5f) << end.x << " " << side;
            EXPECT_NEAR((gizmos[side].to - gizmos[side].from - end).Magnitude(), 0, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace undercut::geometry_tests
