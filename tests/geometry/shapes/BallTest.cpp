/*
 * Checks balls in two and three dimensions, spheres fitted to tetrahedra, and circles in space.
 * Random shapes are tested by the property that defines the result, such as equal distance to
 * corners or faces, and simple cases by values worked out by hand. Failing constructions must
 * leave a zero sphere in the out parameter.
 */
#include <gmock/gmock.h>

#include "geometry/distance/RandomShapes.h"
#include "geometry/shapes/Ball.h"
#include "geometry/shapes/Circle3.h"
#include "geometry/shapes/Plane3.h"

namespace undercut::geometry {
namespace {

TEST(Ball, IncludeGivesTheSmallestBallAroundBoth) {
    RandomShapes random(110);
    for (int trial = 0; trial < 200; ++trial) {
        const Sphere3 first{random.Point3(), random.Uniform(0, 4)}, second{random.Point3(), random.Uniform(0, 4)};
        Sphere3 merged = first;
        merged.Include(second);
        // It reaches the far side of each, and no further than the farther of them.
        float reach = 0;
        for (const Sphere3& part : {first, second}) {
            const float farSide = (part.center - merged.center).Magnitude() + part.radius;
            EXPECT_LE(farSide, merged.radius + 1e-4f);
            // Keeping the larger far side lets the check after the loop reject a ball that holds
            // both but is too big.
            reach = std::max(reach, farSide);
        }
        EXPECT_NEAR(reach, merged.radius, 1e-4f);
        const float apart = (first.center - second.center).Magnitude();
        // Spans the line through both centres: radii 1 and 1 with centres 2 apart give (2 + 1 + 1)
        // / 2 = 2. If one ball holds the other, the larger radius wins.
        EXPECT_NEAR(merged.radius, std::max({first.radius, second.radius, (apart + first.radius + second.radius) / 2}),
                    1e-4f);
    }
}

TEST(Ball, IncludeOfANestedBallKeepsTheOuterOne) {
    Circle2 outer{{0, 0}, 3};
    outer.Include({{1, 0}, 1});
    EXPECT_EQ(outer.center, Vector2(0, 0));
    EXPECT_EQ(outer.radius, 3);
    Circle2 inner{{1, 0}, 1};
    inner.Include({{0, 0}, 3});
    EXPECT_EQ(inner.center, Vector2(0, 0));
    EXPECT_EQ(inner.radius, 3);
    Circle2 same{{0, 0}, 1};
    // The centres coincide, so there is no direction between them to move along.
    same.Include({{0, 0}, 2});  // Concentric.
    EXPECT_EQ(same.radius, 2);
    Circle2 left{{-1, 0}, 1};
    left.Include({{1, 0}, 1});
    EXPECT_EQ(left.center, Vector2(0, 0));
    EXPECT_EQ(left.radius, 2);
}

TEST(Ball, FromPointsHoldsThemAll) {
    EXPECT_EQ(Sphere3::CreateFromPointsAverage({}).radius, 0);
    EXPECT_EQ(Circle2::CreateFromPointsAxisAligned({}).center, Vector2());
    RandomShapes random(111);
    std::vector<Vector2> points;
    for (int i = 0; i < 40; ++i) points.push_back(random.Point2());
    for (const Circle2& circle :
         {Circle2::CreateFromPointsAverage(points), Circle2::CreateFromPointsAxisAligned(points)}) {
        // The slack is relative to the radius, for the points that define it may round to just
        // outside.
        for (const Vector2& p : points) EXPECT_LE((p - circle.center).Magnitude(), circle.radius * (1 + 1e-6f));
    }
    const Vector3 single{1, 2, 3};
    const Sphere3 one = Sphere3::CreateFromPointsAverage(std::span(&single, 1));
    EXPECT_EQ(one.center, single);
    EXPECT_EQ(one.radius, 0);
}

TEST(Ball, BoundaryCountsAsInside) {
    EXPECT_TRUE((Sphere3{{0, 0, 0}, 2}).Contains({0, 0, 2}));
    EXPECT_FALSE((Sphere3{{0, 0, 0}, 2}).Contains({0, 0, 2.0001f}));
    const Circle2 circle{{1, 1}, 2};
    EXPECT_EQ(circle.Eval(0), Vector2(3, 1));
    EXPECT_TRUE(circle.Contains(circle.Eval(0)));
}

TEST(Sphere, CircumscribedPassesThroughTheCorners) {
    Sphere3 sphere;
    ASSERT_TRUE(Sphere3::CreateCircumscribed({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, sphere));
    // The point equally far from the origin and the three unit points is (0.5, 0.5, 0.5), at a
    // distance of sqrt(0.75).
    EXPECT_NEAR((sphere.center - Vector3(0.5f, 0.5f, 0.5f)).Magnitude(), 0, 1e-6f);
    EXPECT_FLOAT_EQ(sphere.radius, std::sqrt(0.75f));

    RandomShapes random(112);
    for (int trial = 0; trial < 100; ++trial) {
        const std::array corners{random.Point3(), random.Point3(), random.Point3(), random.Point3()};
        // Corners too close to one plane have no usable sphere, so a refusal is allowed here.
        if (!Sphere3::CreateCircumscribed(corners[0], corners[1], corners[2], corners[3], sphere)) continue;
        for (const Vector3& corner : corners) {
            // Nearly flat corners give very large spheres, so the slack grows with the radius.
            EXPECT_NEAR((corner - sphere.center).Magnitude(), sphere.radius, 1e-3f * (1 + sphere.radius));
        }
    }
}

TEST(Sphere, InscribedTouchesTheFaces) {
    Sphere3 sphere;
    ASSERT_TRUE(Sphere3::CreateInscribed({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, sphere));
    // The radius is three times the volume over the surface: (1/2) / (3/2 + sqrt(3)/2) = 1 / (3 +
    // sqrt(3)), about 0.211.
    const float expected = 1 / (3 + std::sqrt(3.0f));
    EXPECT_NEAR(sphere.radius, expected, 1e-6f);
    EXPECT_NEAR((sphere.center - Vector3(expected, expected, expected)).Magnitude(), 0, 1e-6f);

    RandomShapes random(113);
    for (int trial = 0; trial < 100; ++trial) {
        const std::array p{random.Point3(), random.Point3(), random.Point3(), random.Point3()};
        ASSERT_TRUE(Sphere3::CreateInscribed(p[0], p[1], p[2], p[3], sphere));
        // Face i leaves out corner i, which the loop relies on when it uses p[face] as the
        // opposite corner.
        const std::array faces{Plane3(p[1], p[2], p[3]), Plane3(p[0], p[2], p[3]), Plane3(p[0], p[1], p[3]),
                               Plane3(p[0], p[1], p[2])};
        for (int face = 0; face < 4; ++face) {
            // As far from each face as the radius, and on the side of the opposite corner.
            const float distance = faces[face].GetSignedDistance(sphere.center);
            EXPECT_NEAR(std::abs(distance), sphere.radius, 1e-3f * (1 + sphere.radius));
            // The normals may point in or out, depending on the corners. Multiplying the two
            // signed distances cancels that and is positive only when both points are on the same
            // side.
            EXPECT_GT(distance * faces[face].GetSignedDistance(p[face]), 0);
        }
    }
}

TEST(Sphere, FlatCornersGiveNoSphere) {
    // Starts with a real sphere, so that the zeros below show that the failing call has reset it.
    Sphere3 sphere{{1, 1, 1}, 1};
    EXPECT_FALSE(Sphere3::CreateCircumscribed({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, sphere));
    EXPECT_EQ(sphere.radius, 0);
    EXPECT_EQ(sphere.center, Vector3());
    sphere.radius = 1;
    EXPECT_FALSE(Sphere3::CreateInscribed({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, sphere));
    EXPECT_EQ(sphere.radius, 0);
}

TEST(Circle3, RunsRoundItsAxes) {
    // The axes are used as given, without scaling: (0,2,0) x (0,0,1) = (2,0,0), and a quarter turn
    // lies at z = 3 + 2 * 1 = 5.
    const Circle3 circle({1, 2, 3}, {0, 2, 0}, {0, 0, 1}, 2);
    EXPECT_EQ(circle.normal, Vector3(2, 0, 0));  // Not normalised.
    const Vector3 quarter = circle.Eval(Math::Pi / 2);
    EXPECT_NEAR(quarter.y, 2, 1e-6f);
    EXPECT_NEAR(quarter.z, 5, 1e-6f);

    const Circle3 around({0, 0, 0}, Vector3(1, 2, 2).Normalized(), 1);
    EXPECT_NEAR(Dot(around.axis0, around.normal), 0, 1e-6f);
    EXPECT_NEAR(Dot(around.axis1, around.normal), 0, 1e-6f);
    EXPECT_NEAR((Cross(around.axis0, around.axis1) - around.normal).Magnitude(), 0, 1e-6f);
    // With true the circle counts as a filled disc, whose centre is 2 away. With false only the
    // rim counts, at sqrt(1 + 4).
    EXPECT_FLOAT_EQ(around.DistanceTo(around.normal * 2, true), 2);
    EXPECT_FLOAT_EQ(around.DistanceTo(around.normal * 2, false), std::sqrt(5.0f));
}

}  // namespace
}  // namespace undercut::geometry
