/*
 * Checks on which side of a plane or a line points and shapes lie, and the projections, frames and
 * distances of planes, segments, rays and lines. A table fixes how the tolerance is applied,
 * including ties for shapes of no size. ExpectSideOfPoints then compares random shapes with the
 * signed distances of their outermost points, taking planes and lines alike as the divider. The
 * remaining tests use small numbers to pin conventions: which side is positive, what happens to a
 * normal that is not of unit length, and what coinciding or collinear points give.
 */
#include <gmock/gmock.h>

#include "geometry/distance/RandomShapes.h"
#include "geometry/shapes/Linear.h"
#include "geometry/shapes/Plane3.h"

namespace undercut::geometry {
namespace {

constexpr float tolerance = 0.01f;

TEST(SideQueries, ToleranceRulesOfThePlane) {
    // The plane is z = 0 with its positive side up, so a signed distance is simply the z
    // coordinate.
    const Plane3 plane({0, 0, 1}, 0);
    struct Case {
        const char* what;
        int side;
        int expected;
    };
    const Vector3 up{0, 0, 1};
    // A point within the tolerance counts as on the plane: 0.005 gives 0 and 0.02 gives 1. A shape
    // may dip across by less than the tolerance, so the sphere with its centre at 0.995 and radius
    // 1 still gives 1. A shape of no size on the plane fits both sides at once; the tie goes to 1
    // for the sphere and the aligned box but to -1 for the turned box. Without a tolerance both
    // boxes give 0.
    const Case cases[] = {
        {"point just above", plane.QuerySide(up * (tolerance / 2), tolerance), 0},
        {"point above", plane.QuerySide(up * (2 * tolerance), tolerance), 1},
        {"point below", plane.QuerySide(up * (-2 * tolerance), tolerance), -1},
        {"sphere dipping less than the tolerance", plane.QuerySide(Sphere3{up * (1 - tolerance / 2), 1}, tolerance), 1},
        {"sphere across", plane.QuerySide(Sphere3{up * 0.5f, 1}, tolerance), 0},
        {"sphere below", plane.QuerySide(Sphere3{up * -2, 1}, tolerance), -1},
        {"sphere of no size on the plane", plane.QuerySide(Sphere3{{}, 0}, tolerance), 1},
        {"box of no size on the plane", plane.QuerySide(Box3({}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}), tolerance), -1},
        {"aligned box of no size on the plane", plane.QuerySide(AxisAlignedBox3{}, tolerance), 1},
        {"box of no size without a tolerance", plane.QuerySide(Box3({}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}), 0), 0},
        {"aligned box of no size without a tolerance", plane.QuerySide(AxisAlignedBox3{}, 0), 0},
        {"aligned box above", plane.QuerySide(AxisAlignedBox3{{-1, -1, 0.5f}, {1, 1, 2}}, tolerance), 1},
        {"aligned box below", plane.QuerySide(AxisAlignedBox3{{-1, -1, -2}, {1, 1, -0.5f}}, tolerance), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.side, c.expected) << c.what;
}

/// The side of a shape agrees with the sides of its points, and with the two predicates.
template <class Divider, class V, class Shape>
void ExpectSideOfPoints(const Divider& divider, const Shape& shape, const std::vector<V>& points) {
    // Starting at opposite infinities lets the first point set both values.
    float least = Math::Infinity, most = -Math::Infinity;
    for (const V& point : points) {
        least = std::min(least, divider.GetSignedDistance(point));
        most = std::max(most, divider.GetSignedDistance(point));
    }
    // With no tolerance the answer depends on the outermost points alone, so least and most are
    // enough to predict it.
    const int side = divider.QuerySide(shape, 0);
    constexpr float slack = 1e-4f;  // Points nearer the divider than this may round to either side.
    if (least > slack) {
        EXPECT_EQ(side, 1);
        EXPECT_TRUE(divider.QuerySidePositive(shape, 0));
    }
    if (most < -slack) {
        EXPECT_EQ(side, -1);
        EXPECT_TRUE(divider.QuerySideNegative(shape, 0));
    }
    // A point clearly on the negative side rules out a positive answer. If another lies clearly on
    // the positive side, the shape is cut and the answer must be 0. This check and the last one
    // may both apply, unlike the first two.
    if (least < -slack) {
        EXPECT_FALSE(divider.QuerySidePositive(shape, 0));
        if (most > slack) {
            EXPECT_EQ(side, 0);
        }
    }
    if (most > slack) {
        EXPECT_FALSE(divider.QuerySideNegative(shape, 0));
    }
}

TEST(SideQueries, ShapesLieWhereTheirPointsLie) {
    RandomShapes random(120);
    for (int trial = 0; trial < 200; ++trial) {
        const Plane3 plane(random.Direction3(), random.Uniform(-2, 2));
        Vector3 axes[3];
        axes[0] = random.Direction3();
        RandomShapes::Frame(axes[0], axes[1], axes[2]);
        // Two extents may come close to 0, so thin boxes are covered too.
        const Box3 box(random.Point3(), axes[0], axes[1], axes[2], {random.Uniform(0, 2), random.Uniform(0, 2), 1});
        const std::array<Vector3, 8> boxCorners = box.CalcVertices();
        // The signed distance is linear, so its extremes over a box are at the vertices. The round
        // brackets matter: they copy the range, where braces would make a vector of two iterators.
        ExpectSideOfPoints(plane, box, std::vector(boxCorners.begin(), boxCorners.end()));
        const AxisAlignedBox3 aligned = AxisAlignedBox3::CreateFromTwoPoints(random.Point3(), random.Point3());
        const std::array<Vector3, 8> alignedCorners = aligned.CalcVertices();
        ExpectSideOfPoints(plane, aligned, std::vector(alignedCorners.begin(), alignedCorners.end()));
        const Sphere3 sphere{random.Point3(), random.Uniform(0, 2)};
        // A sphere's extremes are the two points one radius from the centre along the plane's
        // normal.
        ExpectSideOfPoints(plane, sphere,
                           std::vector<Vector3>{sphere.center + plane.normal * sphere.radius,
                                                sphere.center - plane.normal * sphere.radius});

        const Line2 line(random.Point2(), random.Direction2());
        // The first axis is a direction in space flattened to the plane, which shortens it, so it
        // is normalised again before Perp supplies the second.
        const Box2 flat(random.Point2(), axes[0].XY().Normalized(), Perp(axes[0].XY().Normalized()), {1, 0.5f});
        const std::array<Vector2, 4> flatCorners = flat.CalcVertices();
        ExpectSideOfPoints(line, flat, std::vector(flatCorners.begin(), flatCorners.end()));
        const AxisAlignedBox2 flatAligned = AxisAlignedBox2::CreateFromTwoPoints(random.Point2(), random.Point2());
        const std::array<Vector2, 4> flatAlignedCorners = flatAligned.CalcVertices();
        ExpectSideOfPoints(line, flatAligned, std::vector(flatAlignedCorners.begin(), flatAlignedCorners.end()));
        const Circle2 circle{random.Point2(), random.Uniform(0, 2)};
        ExpectSideOfPoints(line, circle,
                           std::vector<Vector2>{circle.center + line.GetNormal() * circle.radius,
                                                circle.center - line.GetNormal() * circle.radius});
    }
}

TEST(SideQueries, TheRightOfALineIsPositive) {
    // The line runs along positive x, so its right is negative y.
    const Line2 line({0, 0}, {1, 0});
    EXPECT_EQ(line.GetSignedDistance({0, 1}), -1);
    EXPECT_EQ(line.GetSignedDistance({0, -1}), 1);
    // The centre is 0.995 to the right with radius 1, so the circle crosses by 0.005, less than
    // the tolerance. The two boxes of no size below break the tie as they do for a plane.
    EXPECT_EQ(line.QuerySide(Circle2{{0, -(1 - tolerance / 2)}, 1}, tolerance), 1);
    EXPECT_EQ(line.QuerySide(Box2({3, 0}, {1, 0}, {0, 1}, {}), tolerance), -1);
    EXPECT_EQ(line.QuerySide(AxisAlignedBox2{{3, 0}, {3, 0}}, tolerance), 1);
}

TEST(Plane3, ProjectsAlongTheNormalAsStored) {
    RandomShapes random(121);
    for (int trial = 0; trial < 50; ++trial) {
        const Plane3 plane(random.Direction3(), random.Point3());
        const Vector3 point = random.Point3(), foot = plane.ProjectPoint(point);
        EXPECT_NEAR(plane.GetSignedDistance(foot), 0, 1e-5f);
        EXPECT_NEAR((point - foot).Magnitude(), plane.GetDistance(point), 1e-5f);
        // Projecting again applies the same formula to the small distance that rounding has left,
        // and the exact comparison holds the method to that arithmetic.
        EXPECT_EQ(plane.ProjectPoint(foot), foot - plane.normal * plane.GetSignedDistance(foot));
    }
    const Plane3 doubled({0, 2, 0}, 0);  // Not normalised, so distances come out twice as long.
    EXPECT_EQ(doubled.GetSignedDistance({0, 3, 0}), 6);
    // The distance of 6 is multiplied by the normal's length of 2, so the point moves by 12, from
    // 3 to -9, and does not land on the plane.
    EXPECT_EQ(doubled.ProjectPoint({0, 3, 0}), Vector3(0, -9, 0));
}

TEST(Plane3, ThroughThreePointsOnALineHasNoNormal) {
    // The edges between the points are parallel and their cross product is zero. With a zero
    // normal and constant, points anywhere are at distance 0.
    const Plane3 plane({1, 1, 1}, {2, 2, 2}, {3, 3, 3});
    EXPECT_EQ(plane.normal, Vector3());
    EXPECT_EQ(plane.constant, 0);
    EXPECT_EQ(plane.GetSignedDistance({5, -1, 2}), 0);
    // The normal is the cross product of the edges from the first point, (1, 0, 0) and (0, 0, 1),
    // so the order of the points decides which way it faces.
    const Plane3 floor({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(floor.normal, Vector3(0, -1, 0));
}

TEST(Plane3, BasisIsARightHandedFrame) {
    Vector3 u, v, n;
    Plane3({0, 0, 1}, 0).GetBasis(u, v, n);
    EXPECT_EQ(u, Vector3(1, 0, 0));
    EXPECT_EQ(v, Vector3(0, 1, 0));
    RandomShapes random(122);
    for (int trial = 0; trial < 50; ++trial) {
        Plane3(random.Direction3(), 0).GetBasis(u, v, n);
        EXPECT_NEAR(u.Magnitude(), 1, 1e-5f);
        EXPECT_NEAR(Dot(u, n), 0, 1e-5f);
        // This fixes the handedness: with u and v exchanged the product would be -n, a difference
        // of length 2.
        EXPECT_NEAR((Cross(u, v) - n).Magnitude(), 0, 1e-5f);
    }
}

TEST(Segment, KeepsBothForms) {
    // The end points are turned into a centre, a unit direction and half the length.
    const Segment2 segment({0, 0}, {4, 0});
    EXPECT_EQ(segment.center, Vector2(2, 0));
    EXPECT_EQ(segment.direction, Vector2(1, 0));
    EXPECT_EQ(segment.extent, 2);
    // The nearest point is the end (4, 0), leaving an offset of (2, 1).
    EXPECT_FLOAT_EQ(segment.GetDistance({6, 1}), std::sqrt(5.0f));
    const Segment2 reversed({4, 0}, {0, 0});
    EXPECT_EQ(reversed.center, segment.center);
    EXPECT_EQ(reversed.extent, segment.extent);
    EXPECT_EQ(reversed.direction, -segment.direction);
    // Equal ends give a zero direction instead of a division by zero, and the segment then
    // measures like a point.
    const Segment3 none({1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(none.direction, Vector3());
    EXPECT_EQ(none.extent, 0);
    EXPECT_FLOAT_EQ(none.GetDistance({1, 2, 5}), 2);
}

TEST(Ray, MeasuresFromItsOriginBehindIt) {
    const Ray2 ray{{1, 1}, {0, 1}};
    // The point lies behind the origin, so the offset (3, -4) is measured from there. The next one
    // lies beside the ray and is 3 away sideways.
    EXPECT_FLOAT_EQ(ray.GetDistance({4, -3}), 5);
    EXPECT_FLOAT_EQ(ray.GetDistance({4, 3}), 3);
    // A line has no end, so the offset along y drops out and the distance comes from 3 in x and 4
    // in z.
    EXPECT_FLOAT_EQ(Line3({1, 1, 0}, {0, 1, 0}).GetDistance({4, -3, 4}), 5);
    // Evaluation does not stop at the origin; a negative parameter gives a point behind it.
    EXPECT_EQ(Ray3({1, 1, 0}, {0, 1, 0}).Eval(-2), Vector3(1, -1, 0));
}

}  // namespace
}  // namespace undercut::geometry
