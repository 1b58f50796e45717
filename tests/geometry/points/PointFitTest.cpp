/*
 * Checks the least-squares fits of lines, planes and boxes by scattering points round a known
 * frame and expecting the fits to find it again. Line, plane and box are compared with the planted
 * directions and partly with each other, since they describe the same spread. Empty input and a
 * single point are tested apart.
 */
#include <gmock/gmock.h>

#include "base/XorShiftRandom.h"
#include "geometry/points/PointFit.h"

namespace undercut::geometry {
namespace {

TEST(PointFit, NoPointsGiveTheAllZeroShape) {
    const Box2 box2 = PointFit::GaussianBox2({});
    EXPECT_EQ(box2.center, Vector2());
    EXPECT_EQ(box2.axes[0], Vector2());
    EXPECT_EQ(box2.extents, Vector2());
    EXPECT_EQ(PointFit::GaussianBox3({}).axes[2], Vector3());
    EXPECT_EQ(PointFit::OrthogonalLine2({}).direction, Vector2());
    EXPECT_EQ(PointFit::OrthogonalLine3({}).origin, Vector3());
    const Plane3 plane = PointFit::OrthogonalPlane3({});
    EXPECT_EQ(plane.normal, Vector3());
    EXPECT_EQ(plane.constant, 0);
}

TEST(PointFit, FitsRecoverPlantedShapes) {
    XorShiftRandom random(31);
    for (int trial = 0; trial < 30; ++trial) {
        // Points spread widely along one direction and a little along the others.
        const Quaternion turn = random.NextRotation();
        // A rotation keeps these three at right angles and of unit length, so they are the true
        // axes of the cloud.
        const Vector3 along = turn * Vector3::Right, across = turn * Vector3::Up, normal = turn * Vector3::Forward;
        const Vector3 centre = random.PointInCube(20);
        std::vector<Vector3> points;
        for (int i = 0; i < 200; ++i) {
            // Uniform spreads of 10, 2 and 0.05 have variances of about 33, 1.3 and 0.0008, far
            // enough apart that the order of the axes is not in doubt.
            points.push_back(centre + along * random.RangeFloat(-10, 10) + across * random.RangeFloat(-2, 2) +
                             normal * random.RangeFloat(-0.05f, 0.05f));
        }
        const Line3 line = PointFit::OrthogonalLine3(points);
        // A fitted direction may point either way, hence the absolute value.
        EXPECT_GT(std::abs(Dot(line.direction, along)), 0.99f);
        const Plane3 plane = PointFit::OrthogonalPlane3(points);
        EXPECT_GT(std::abs(Dot(plane.normal, normal)), 0.999f);
        for (const Vector3& p : points) EXPECT_LT(plane.GetDistance(p), 0.1f);

        // The box's extents are the variances along its axes, least first.
        const Box3 box = PointFit::GaussianBox3(points);
        EXPECT_LT((box.center - line.origin).Magnitude(), 1e-3f);
        EXPECT_GT(std::abs(Dot(box.axes[2], along)), 0.99f);
        for (int k = 0; k < 3; ++k) {
            float variance = 0;
            for (const Vector3& p : points) variance += Math::Square(Dot(p - box.center, box.axes[k]));
            // The sum is divided by 200, the number of points, and not by 199. The slack grows
            // with the variance.
            EXPECT_NEAR(box.extents[k], variance / 200, 1e-3f * (1 + variance / 200)) << k;
        }
        EXPECT_LE(box.extents[0], box.extents[1]);

        std::vector<Vector2> flat;
        for (const Vector3& p : points) flat.push_back(p.XY());
        const Vector2 flatAlong = Vector2(along.x, along.y).Normalized();
        const Line2 line2 = PointFit::OrthogonalLine2(flat);
        // When the long direction is steep its projection is short, and the width across may
        // dominate the flat cloud instead.
        if (Vector2(along.x, along.y).Magnitude() > 0.9f) {
            EXPECT_GT(std::abs(Dot(line2.direction, flatAlong)), 0.98f) << trial;
        }
        EXPECT_NEAR(line2.direction.Magnitude(), 1, 1e-5);
        const Box2 box2 = PointFit::GaussianBox2(flat);
        EXPECT_NEAR(std::abs(Dot(box2.axes[1], line2.direction)), 1, 1e-4);
    }
}

TEST(PointFit, OnePointIsABoxWithoutSpread) {
    const std::vector<Vector2> one{{3, -2}};
    const Box2 box = PointFit::GaussianBox2(one);
    EXPECT_EQ(box.center, Vector2(3, -2));
    EXPECT_EQ(box.extents, Vector2());
    // Even without spread the axes must have unit length, unlike those for no points.
    EXPECT_NEAR(box.axes[0].Magnitude(), 1, 1e-6);
}

}  // namespace
}  // namespace undercut::geometry
