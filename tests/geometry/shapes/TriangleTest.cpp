/*
 * Checks triangles in the plane and in space: winding, corner angles, point classification and
 * barycentric weights. Fixed triangles pin the sign conventions and the boundary, and random ones
 * look for trouble where rounding matters, in nearly flat shapes and in weights turned back into
 * points. The random checks leave out triangles or points so close to degenerate that a sign would
 * be decided by rounding.
 */
#include <gmock/gmock.h>

#include "base/XorShiftRandom.h"
#include "geometry/distance/RandomShapes.h"
#include "geometry/shapes/Triangle.h"

namespace undercut::geometry {
namespace {

TEST(Triangle, RightAngledCornerTriangle) {
    const Triangle2 triangle({0, 0}, {1, 0}, {0, 1});
    // The determinant is twice the signed area. The orientation needs it to exceed the given
    // threshold, so a determinant of 1 against a threshold of 1 gives None.
    EXPECT_EQ(triangle.CalcDeterminant(), 1);
    EXPECT_EQ(triangle.GetOrientation(0.5f), Orientation::CounterClockwise);
    EXPECT_EQ(triangle.GetOrientation(1), Orientation::None);
    EXPECT_EQ(Triangle2({0, 0}, {0, 1}, {1, 0}).GetOrientation(), Orientation::Clockwise);
    const Vector3 angles = triangle.CalcAnglesDeg();
    EXPECT_NEAR(angles.x, 90, 1e-4f);
    EXPECT_NEAR(angles.y, 45, 1e-4f);
    EXPECT_NEAR(angles.z, 45, 1e-4f);
    // The arguments are the weights of v0 and v1, and v2 receives what is left of 1.
    EXPECT_EQ(triangle.EvalBarycentric(1, 0), triangle.v0);
    EXPECT_EQ(triangle.CalcBarycentricCoords(triangle.v2), Vector3(0, 0, 1));
}

// A corner of a thin or flat triangle has an angle near 0 or 180 degrees, however rounding moves its cosine.
TEST(Triangle, ThinTrianglesHaveAnglesThatMakeUpTheSum) {
    const Vector3 flat = Triangle2({0, 0}, {1, 0}, {2, 0}).CalcAnglesDeg();
    EXPECT_EQ(flat, Vector3(0, 180, 0));
    XorShiftRandom random(41);
    for (int trial = 0; trial < 1000; ++trial) {
        const Vector2 a = random.PointInSquare(10), b = random.PointInSquare(10);
        // The factor from -1 to 2 puts the third point between the other two or beyond either end,
        // so the wide angle can fall at any corner. The tiny offset keeps the triangle almost
        // flat.
        const Vector2 nearly = Vector2::LerpUnclamped(a, b, random.RangeFloat(-1, 2)) + random.PointInSquare(1e-6f);
        const Vector3 angles = Triangle2(a, b, nearly).CalcAnglesDeg();
        for (int corner = 0; corner < 3; ++corner) {
            // Near 1 the arc cosine of a float moves in steps of some 0.03 degrees.
            EXPECT_GE(angles[corner], -0.1f) << trial;
            EXPECT_LE(angles[corner], 180.1f) << trial;
        }
    }
}

TEST(Triangle, ClassifiesPointsForEachWinding) {
    // The same three corners with the last two exchanged, so one set of expectations serves both
    // windings.
    const Triangle2 ccw({0, 0}, {1, 0}, {0, 1}), cw({0, 0}, {0, 1}, {1, 0});
    struct Case {
        Vector2 point;
        int side;  // -1 inside, 0 on the boundary, +1 outside.
    };
    for (const Case& c :
         {Case{{0.25f, 0.25f}, -1}, Case{{0.5f, 0.5f}, 0}, Case{{0, 0}, 0}, Case{{1, 1}, 1}, Case{{-0.1f, 0.5f}, 1}}) {
        EXPECT_EQ(ccw.ClassifyPointCCW(c.point, 0), c.side) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(cw.ClassifyPointCW(c.point, 0), c.side);
        EXPECT_EQ(ccw.ContainsCCW(c.point), c.side <= 0);
        EXPECT_EQ(cw.ContainsCW(c.point), c.side <= 0);
        EXPECT_EQ(ccw.Contains(c.point), c.side <= 0);  // The boundary belongs to the counter-clockwise one.
        // Contains accepts both windings, but for the clockwise triangle its answer on the
        // boundary is left open.
        if (c.side != 0) {
            EXPECT_EQ(cw.Contains(c.point), c.side < 0);
        }
    }
    EXPECT_EQ(ccw.ClassifyPointCCW({0.5f, 0.5f + 1e-3f}, 0.01f), 0);  // Within the tolerance of an edge.
}

TEST(Triangle, BarycentricCoordinatesRebuildThePoint) {
    RandomShapes random(130);
    for (int trial = 0; trial < 100; ++trial) {
        const Triangle2 flat(random.Point2(), random.Point2(), random.Point2());
        // The weights come from dividing by the determinant, so a small one would magnify the
        // rounding error beyond the tolerance below.
        if (std::abs(flat.CalcDeterminant()) < 0.5f) continue;
        const Vector2 point = random.Point2();
        const Vector3 weights = flat.CalcBarycentricCoords(point);
        EXPECT_NEAR((flat.EvalBarycentric(weights.x, weights.y) - point).Magnitude(), 0, 1e-2f);
        // A weight near 0 means a point near an edge line, where its sign is unreliable. Elsewhere
        // the point is inside exactly when all three weights are positive.
        if (std::min({std::abs(weights.x), std::abs(weights.y), std::abs(weights.z)}) > 1e-3f) {
            EXPECT_EQ(flat.Contains(point), weights.x > 0 && weights.y > 0 && weights.z > 0);
        }

        // In space, of a point off the plane, the weights are those of its foot.
        const Triangle3 solid(random.Point3(), random.Point3(), random.Point3());
        const Vector3 normal = Cross(solid.v1 - solid.v0, solid.v2 - solid.v0).Normalized();
        // Corners in a line give a zero normal, and then there is no plane to lift the point from.
        if (normal == Vector3()) continue;
        const Vector3 foot = solid.EvalBarycentric(0.2f, 0.5f);
        // The point is raised 3 along the normal and must still give 0.2, 0.5 and the remaining
        // 0.3.
        const Vector3 lifted = solid.CalcBarycentricCoords(foot + normal * 3);
        EXPECT_NEAR(lifted.x, 0.2f, 1e-3f);
        EXPECT_NEAR(lifted.y, 0.5f, 1e-3f);
        EXPECT_NEAR(lifted.z, 0.3f, 1e-3f);
    }
}

}  // namespace
}  // namespace undercut::geometry
