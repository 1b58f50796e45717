/*
 * Compares the line-box and segment-box distance routines with a numeric search that uses only the
 * point-box distance. Random boxes and lines go through the routine, and the search then walks the
 * same line for its minimum. The closest points are checked by their properties: each must lie on
 * its own shape, and the gap between them must equal the distance. Two further tests fix exact
 * answers for a line that pierces the box and a segment that stops short of it.
 */
#include <gmock/gmock.h>

#include "geometry/distance/Distance3.h"
#include "geometry/distance/RandomShapes.h"

namespace undercut::geometry {
namespace {

// One random direction serves as the third axis and Frame fills in the other two from it. The
// extents are half-lengths that may come out close to 0, so nearly flat boxes are met too.
Box3 RandomBox(RandomShapes& random) {
    Vector3 axes[3];
    axes[2] = random.Direction3();
    RandomShapes::Frame(axes[2], axes[0], axes[1]);
    return {random.Point3(2),
            axes[0],
            axes[1],
            axes[2],
            {random.Uniform(0, 3), random.Uniform(0, 3), random.Uniform(0, 3)}};
}

/// A direction in the box's frame with `zeros` of its components zero, so that each case of the search is met.
Vector3 RandomDirection(RandomShapes& random, const Box3& box, int zeros) {
    // Components are cleared in the box's own frame, because a zero there means the line runs
    // parallel to a pair of faces. Clearing shortens the vector, hence the normalising afterwards.
    Vector3 local = random.Direction3();
    // The upper bound of 2.99 keeps the truncated value at 0, 1 or 2. With skip 2 and two zeros, z
    // and then x are cleared and the direction is the box's y axis.
    const int skip = static_cast<int>(random.Uniform(0, 2.99f));
    for (int i = 0; i < zeros; ++i) local[(skip + i) % 3] = 0;
    // Subtracting the centre takes the translation out again and leaves just the rotated
    // direction.
    return box.ToWorldPoint(local.Normalized()) - box.center;
}

// The distance to a convex shape is a convex function along a line, so the search has one minimum
// to find. The range from min to max must contain it.
float SampledSqrDistance(const Box3& box, Vector3 origin, Vector3 direction, float min, float max) {
    return MinimiseConvex([&](float t) { return Distance3::SqrPointBox3(origin + direction * t, box); }, min, max);
}

TEST(LineBoxDistance, MatchesDenseSampling) {
    RandomShapes random(70);
    for (int trial = 0; trial < 200; ++trial) {
        const Box3 box = RandomBox(random);
        // Cycles through 0, 1 and 2 zeros. Three would leave a zero vector that cannot be
        // normalised.
        const int zeros = trial % 3;
        const Line3 line(random.Point3(), RandomDirection(random, box, zeros));
        Line3Box3Distance result;
        const float sqrDistance = Distance3::SqrLine3Box3(line, box, result);
        const float sampled = SampledSqrDistance(box, line.origin, line.direction, -40, 40);
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        // The 1 + sampled factor makes the tolerance absolute near 0 and relative for large
        // distances.
        EXPECT_NEAR(sqrDistance, sampled, 1e-3f * (1 + sampled));
        EXPECT_NEAR((result.closestPoint0 - line.Eval(result.lineParameter)).Magnitude(), 0, 1e-4f);
        EXPECT_LT(Distance3::PointBox3(result.closestPoint1, box), 1e-3f);
        EXPECT_NEAR((result.closestPoint0 - result.closestPoint1).SqrMagnitude(), sqrDistance, 1e-3f * (1 + sampled));
        EXPECT_FLOAT_EQ(Distance3::Line3Box3(line, box, result), std::sqrt(sqrDistance));
    }
}

TEST(LineBoxDistance, SegmentsMatchDenseSampling) {
    RandomShapes random(71);
    for (int trial = 0; trial < 200; ++trial) {
        const Box3 box = RandomBox(random);
        const Segment3 segment(random.Point3(), random.Point3());
        Vector3 closest0, closest1;
        const float sqrDistance = Distance3::SqrSegment3Box3(segment, box, &closest0, &closest1);
        // A segment is parametrised from its centre, so its ends lie at -extent and +extent along
        // the direction.
        const float sampled =
            SampledSqrDistance(box, segment.center, segment.direction, -segment.extent, segment.extent);
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        EXPECT_NEAR(sqrDistance, sampled, 1e-3f * (1 + sampled));
        EXPECT_LT(Distance3::PointSegment3(closest0, segment), 1e-4f);
        EXPECT_LT(Distance3::PointBox3(closest1, box), 1e-3f);
        EXPECT_NEAR((closest0 - closest1).SqrMagnitude(), sqrDistance, 1e-3f * (1 + sampled));
        EXPECT_FLOAT_EQ(Distance3::Segment3Box3(segment, box), std::sqrt(sqrDistance));
    }
}

TEST(LineBoxDistance, ALineThroughTheBoxGivesWhereItLeaves) {
    const Box3 box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3});
    Line3Box3Distance result;
    // Along an axis, then slanting through two faces.
    EXPECT_EQ(Distance3::SqrLine3Box3({{-5, 0.5f, 1}, {1, 0, 0}}, box, result), 0);
    // The line enters at x = -1, parameter 4, and leaves at x = 1, parameter 6. The routine
    // reports the exit.
    EXPECT_FLOAT_EQ(result.lineParameter, 6);
    EXPECT_EQ(result.closestPoint0, result.closestPoint1);
    const Vector3 slant = Vector3(1, 1, 1).Normalized();
    EXPECT_NEAR(Distance3::SqrLine3Box3({{0, 0, 0}, slant}, box, result), 0, 1e-6f);
    // From the centre the x face, at extent 1, is reached first. Each component grows by 1/sqrt(3)
    // per unit, so the parameter there is sqrt(3).
    EXPECT_NEAR(result.lineParameter, std::sqrt(3.0f), 1e-5f);
    EXPECT_NEAR((result.closestPoint0 - result.closestPoint1).Magnitude(), 0, 1e-5f);
}

TEST(LineBoxDistance, ASegmentShortOfTheBoxMeasuresFromItsEnd) {
    const Box3 box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
    const Segment3 segment({-9, 0, 0}, {-4, 0.5f, 0});
    Vector3 closest0, closest1;
    // The end at x = -4 is 3 away from the face at x = -1, and 3 squared is 9. Its y of 0.5 is
    // within the box and carries over to the closest point.
    EXPECT_FLOAT_EQ(Distance3::SqrSegment3Box3(segment, box, &closest0, &closest1), 9);
    EXPECT_EQ(closest0, segment.p1);
    EXPECT_EQ(closest1, Vector3(-1, 0.5f, 0));
}

}  // namespace
}  // namespace undercut::geometry
