/*
 * Checks shapes that are computed from points: turned boxes fitted to a set of points or grown to
 * take in another box, and circles through the corners of a triangle or touching its sides. The
 * results are not compared with stored answers but with the properties that define them, such as
 * equal distance to three corners. The typed tests run the same body for the plane and for space,
 * drawing their input from RandomPoints and judging containment through Holds.
 */
#include <gmock/gmock.h>

#include "geometry/distance/Distance2.h"
#include "geometry/distance/RandomShapes.h"
#include "geometry/shapes/Ball.h"
#include "geometry/shapes/Box.h"
#include "geometry/shapes/Circle3.h"
#include "geometry/shapes/Linear.h"

namespace undercut::geometry {
namespace {

constexpr float kTolerance = 1e-3f;

/// Inside, or on the boundary within the tolerance.
template <class V>
bool Holds(const Box<V>& box, V point) {
    // The dot product gives the point's coordinate along a box axis, which can be compared with
    // the extent because the axes have unit length. With axis (0.6, 0.8) and extent 2, an offset
    // of (1.2, 1.6) gives 2 and lies on the face.
    for (int axis = 0; axis < DimensionOf<V>; ++axis) {
        if (std::abs(Dot(point - box.center, box.axes[axis])) > box.extents[axis] + kTolerance) return false;
    }
    return true;
}

// The general template has no body, so a vector type without a specialisation below fails to link.
// The type cannot be deduced from the arguments and has to be named in the call.
template <class V>
std::vector<V> RandomPoints(RandomShapes& random, int count);

template <>
std::vector<Vector2> RandomPoints(RandomShapes& random, int count) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) points.push_back(random.Point2());
    return points;
}

template <>
std::vector<Vector3> RandomPoints(RandomShapes& random, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back(random.Point3());
    return points;
}

// Holds no state; it exists to carry the vector type into the typed tests.
template <class V>
class BuiltBox : public testing::Test {};
using Vectors = testing::Types<Vector2, Vector3>;
TYPED_TEST_SUITE(BuiltBox, Vectors);

TYPED_TEST(BuiltBox, HoldsEveryPointAndTouchesEachFace) {
    using V = TypeParam;
    EXPECT_EQ(Box<V>::CreateFromPoints({}).extents, V());
    RandomShapes random(7);
    for (int round = 0; round < 20; ++round) {
        // The rounds use 3 to 22 points. In space, three points lie in one plane, so the first
        // round also covers a cloud without thickness.
        const std::vector<V> points = RandomPoints<V>(random, 3 + round);
        const Box<V> box = Box<V>::CreateFromPoints(points);
        for (const V& point : points) EXPECT_TRUE(Holds(box, point));
        for (int axis = 0; axis < DimensionOf<V>; ++axis) {
            const auto reach = [&](const V& p) { return Dot(p - box.center, box.axes[axis]); };
            // Holds has bounded the reach from above, so a highest reach equal to the extent shows
            // that the box is no longer than needed on that side. Starting from the first point
            // keeps the maximum right even if no reach is positive.
            float highest = reach(points.front());
            for (const V& p : points) highest = std::max(highest, reach(p));
            EXPECT_NEAR(highest, box.extents[axis], kTolerance);
        }
    }
}

TYPED_TEST(BuiltBox, AMergeHoldsBothBoxesAndKeepsItsAxesSquare) {
    using V = TypeParam;
    RandomShapes random(11);
    for (int round = 0; round < 20; ++round) {
        const Box<V> first = Box<V>::CreateFromPoints(RandomPoints<V>(random, 6));
        const Box<V> second = Box<V>::CreateFromPoints(RandomPoints<V>(random, 6));
        Box<V> merged = first;
        // Include changes the box in place, so it works on a copy and both inputs stay available
        // for the check.
        merged.Include(second);
        // Boxes are convex, so a merged box that holds all the vertices of another holds the whole
        // of it.
        for (const Box<V>* box : {&first, &second}) {
            for (const V& vertex : box->CalcVertices()) EXPECT_TRUE(Holds(merged, vertex));
        }
        for (int a = 0; a < DimensionOf<V>; ++a) {
            EXPECT_NEAR(merged.axes[a].Magnitude(), 1, kTolerance);
            for (int b = a + 1; b < DimensionOf<V>; ++b)
                EXPECT_NEAR(Dot(merged.axes[a], merged.axes[b]), 0, kTolerance);
        }
    }
}

TEST(BuiltBox, AMergeWithItselfKeepsTheBox) {
    // The axes come out as (0.6, 0.8) and (-0.8, 0.6), a turned frame that a merge could disturb.
    const Box2 box({1, 2}, Vector2(3, 4).Normalized(), Vector2(-4, 3).Normalized(), {2, 1});
    Box2 merged = box;
    merged.Include(box);
    EXPECT_NEAR((merged.center - box.center).Magnitude(), 0, kTolerance);
    EXPECT_NEAR((merged.extents - box.extents).Magnitude(), 0, kTolerance);
    // An axis that came back reversed would span the same box but differ here by a length of 2, so
    // the direction is pinned as well.
    EXPECT_NEAR((merged.axes[0] - box.axes[0]).Magnitude(), 0, kTolerance);
}

TEST(BuiltCircle, PassesThroughOrTouchesTheCorners) {
    RandomShapes random(3);
    for (int round = 0; round < 50; ++round) {
        const Vector2 p0 = random.Point2(), p1 = random.Point2(), p2 = random.Point2();
        Circle2 outer, inner;
        ASSERT_TRUE(Circle2::CreateCircumscribed(p0, p1, p2, outer));
        for (const Vector2& p : {p0, p1, p2}) EXPECT_NEAR((p - outer.center).Magnitude(), outer.radius, kTolerance);
        ASSERT_TRUE(Circle2::CreateInscribed(p0, p1, p2, inner));
        // Segments can stand in for the full side lines because an inscribed circle touches each
        // side between its ends.
        for (const Segment2& side : {Segment2(p0, p1), Segment2(p1, p2), Segment2(p2, p0)})
            EXPECT_NEAR(Distance2::PointSegment2(inner.center, side), inner.radius, kTolerance);

        const Vector3 q0 = random.Point3(), q1 = random.Point3(), q2 = random.Point3();
        Circle3 ring, disc;
        ASSERT_TRUE(Circle3::CreateCircumscribed(q0, q1, q2, ring));
        // Equal distances alone would allow a centre anywhere on the line through the circle's
        // centre at right angles to the triangle. The second check puts it in the triangle's
        // plane.
        for (const Vector3& q : {q0, q1, q2}) {
            EXPECT_NEAR((q - ring.center).Magnitude(), ring.radius, kTolerance);
            EXPECT_NEAR(Dot(q - ring.center, ring.normal), 0, kTolerance);
        }
        ASSERT_TRUE(Circle3::CreateInscribed(q0, q1, q2, disc));
        EXPECT_NEAR(Dot(disc.center - q0, disc.normal), 0, kTolerance);
        EXPECT_NEAR(Dot(disc.axis0, disc.normal), 0, kTolerance);
        // The inscribed radius is at most half the circumscribed one; a triangle with sides 3, 4
        // and 5 has 1 and 2.5.
        EXPECT_LT(disc.radius, ring.radius);
    }
}

TEST(BuiltCircle, AFlatTriangleHasNone) {
    // Starts with a radius of 1 so that the 0 below shows that a failed call overwrites its
    // output.
    Circle2 circle{{1, 1}, 1};
    EXPECT_FALSE(Circle2::CreateCircumscribed({0, 0}, {1, 1}, {2, 2}, circle));
    EXPECT_EQ(circle.radius, 0);
    EXPECT_FALSE(Circle2::CreateInscribed({0, 0}, {1, 1}, {2, 2}, circle));
    // With all corners equal the side lengths are zero too, not just the area.
    EXPECT_FALSE(Circle2::CreateInscribed({1, 1}, {1, 1}, {1, 1}, circle));
    Circle3 ring;
    EXPECT_FALSE(Circle3::CreateCircumscribed({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, ring));
    EXPECT_FALSE(Circle3::CreateInscribed({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, ring));
    EXPECT_EQ(ring.radius, 0);

    Circle2 right;
    // The right angle is at (0, 0), so the opposite side is a diameter, of length 5.
    ASSERT_TRUE(Circle2::CreateCircumscribed({0, 0}, {4, 0}, {0, 3}, right));
    EXPECT_NEAR((right.center - Vector2(2, 1.5f)).Magnitude(), 0, kTolerance);  // The hypotenuse's midpoint.
}

}  // namespace
}  // namespace undercut::geometry
