/*
 * Measures random points against random shapes and compares the library's distance with the
 * nearest of many points sampled on the shape. Two tables of makers, one for the plane and one for
 * space, each supply a shape's distance function, its samples and a bound on the gaps between
 * them. A shared check turns that bound into upper and lower limits on the distance and on the
 * closest point. The remaining tests use fixed inputs for ties, for shapes without area or length,
 * and for exact end points.
 */
#include <gmock/gmock.h>

#include "geometry/distance/Distance2.h"
#include "geometry/distance/Distance3.h"
#include "geometry/distance/RandomShapes.h"

namespace undercut::geometry {
namespace {

/// One random shape: the routine under test, and the shape's points, sampled densely.
template <class V>
struct SampledShape {
    // Must accept a null closest pointer, because the check calls it a second time without one.
    std::function<float(V point, V* closest)> distance;
    std::vector<V> samples;
    float spacing;  // The most that a point of the shape lies from the nearest sample.
};
template <class V>
using ShapeMaker = std::function<SampledShape<V>(RandomShapes&)>;

template <class V>
float NearestSample(const std::vector<V>& samples, V point) {
    // Compares squares and takes a single root at the end. An empty list would give infinity, so a
    // maker has to supply at least one sample.
    float best = Math::Infinity;
    for (const V& sample : samples) best = std::min(best, (sample - point).SqrMagnitude());
    return std::sqrt(best);
}

/// No sample may lie nearer than the routine says, and the closest point it gives must lie on the shape at that
/// distance. Some of the points are samples themselves, so lie on or in the shape.
template <class V>
void ExpectMatchesSampling(const ShapeMaker<V>& make, unsigned seed) {
    RandomShapes random(seed);
    for (int shape = 0; shape < 12; ++shape) {
        const SampledShape<V> sampled = make(random);
        for (int query = 0; query < 8; ++query) {
            V point;
            if (query < 2) {
                // Scaling by size - 1 keeps the index within the list even when the random number
                // is 1.
                point = sampled.samples[static_cast<std::size_t>(random.Uniform(0, 1) * (sampled.samples.size() - 1))];
            } else if constexpr (Planar<V>) {
                point = random.Point2(7);
            } else {
                point = random.Point3(7);
            }
            V closest;
            const float distance = sampled.distance(point, &closest);
            const float bySampling = NearestSample(sampled.samples, point);
            SCOPED_TRACE(testing::Message() << "shape " << shape << " query " << query);
            // The samples lie on the shape, so the true distance cannot be greater than the
            // distance to the nearest one. The margin is for rounding alone.
            EXPECT_LE(distance, bySampling + 1e-4f * (1 + bySampling));
            // The true closest point has a sample within spacing of it, so the sampled distance
            // exceeds the true one by no more than that. With a spacing of 0.01 and a sampled
            // distance of 2, anything below 1.99 fails.
            EXPECT_GE(distance, bySampling - sampled.spacing);
            EXPECT_NEAR((closest - point).Magnitude(), distance, 1e-4f * (1 + distance));
            EXPECT_LE(NearestSample(sampled.samples, closest), sampled.spacing);
            // Asking for the closest point must not change the distance, so the two results are
            // compared exactly.
            EXPECT_EQ(sampled.distance(point, nullptr), distance);
        }
    }
}

/// Points o + u * a + v * b for u and v on a grid over [0, 1].
template <class V>
std::vector<V> Grid(V origin, V a, V b, int count) {
    // Both ends are included, which gives (count + 1)^2 points: a count of 200 makes 40401. The
    // corners and edges of the shape are therefore among the samples.
    std::vector<V> points;
    for (int i = 0; i <= count; ++i) {
        for (int j = 0; j <= count; ++j) points.push_back(origin + a * (float(i) / count) + b * (float(j) / count));
    }
    return points;
}

template <class V>
std::vector<V> Along(V origin, V step, int count) {
    std::vector<V> points;
    for (int i = 0; i <= count; ++i) points.push_back(origin + step * (float(i) / count));
    return points;
}

// Dividing a cell's diagonal this way is a generous bound for a grid, as no point of a cell is
// further than half its diagonal from a corner.
float Spacing(float length, int count) {
    return length / count;
}

// The position in this list decides a shape's seed in the test below, so inserting an entry
// changes the random shapes of those after it. The distance functions capture by value because
// they outlive the maker's local shape.
const std::vector<std::pair<const char*, ShapeMaker<Vector2>>> planarShapes{
    {"axis-aligned box",
     [](RandomShapes& random) {
         const Vector2 min = random.Point2(), size{random.Uniform(0, 4), random.Uniform(0, 4)};
         const AxisAlignedBox2 box{min, min + size};
         return SampledShape<Vector2>{[=](Vector2 p, Vector2* c) { return Distance2::PointAxisAlignedBox2(p, box, c); },
                                      Grid(min, {size.x, 0}, {0, size.y}, 200), Spacing(size.Magnitude(), 200)};
     }},
    {"oriented box",
     [](RandomShapes& random) {
         const Vector2 axis0 = random.Direction2(), axis1 = Perp(axis0),
                       extents{random.Uniform(0, 3), random.Uniform(0, 3)};
         const Box2 box(random.Point2(), axis0, axis1, extents);
         // The extents are half-sizes, so the grid starts at the corner where both axes are
         // negative and spans twice the extent along each.
         return SampledShape<Vector2>{[=](Vector2 p, Vector2* c) { return Distance2::PointBox2(p, box, c); },
                                      Grid(box.center - axis0 * extents.x - axis1 * extents.y, axis0 * 2 * extents.x,
                                           axis1 * 2 * extents.y, 200),
                                      Spacing(2 * extents.Magnitude(), 200)};
     }},
    {"disk",
     [](RandomShapes& random) {
         const Circle2 circle{random.Point2(), random.Uniform(0, 3)};
         std::vector<Vector2> samples;
         // Ring 0 is the centre, repeated 600 times. Neighbouring rings are 0.01 of the radius
         // apart and neighbouring points on the rim about 0.0105, so the rim gap serves as the
         // bound for both.
         for (int ring = 0; ring <= 100; ++ring) {
             for (int step = 0; step < 600; ++step) {
                 const float angle = Math::TwoPi * step / 600;
                 samples.push_back(circle.center +
                                   Vector2(std::cos(angle), std::sin(angle)) * (circle.radius * ring / 100));
             }
         }
         return SampledShape<Vector2>{[=](Vector2 p, Vector2* c) { return Distance2::PointCircle2(p, circle, c); },
                                      samples, Spacing(circle.radius * Math::TwoPi, 600)};
     }},
    {"line",
     [](RandomShapes& random) {
         const Line2 line(random.Point2(), random.Direction2());
         // An endless line is sampled over 60 units around its origin, one sample every 0.01. The
         // closest point to a query must fall within that stretch for the comparison to hold.
         return SampledShape<Vector2>{[=](Vector2 p, Vector2* c) { return Distance2::PointLine2(p, line, c); },
                                      Along(line.origin - line.direction * 30, line.direction * 60, 6000),
                                      Spacing(60, 6000)};
     }},
    {"ray",
     [](RandomShapes& random) {
         const Ray2 ray{random.Point2(), random.Direction2()};
         // The samples begin exactly at the origin, which is the nearest point for queries behind
         // the ray.
         return SampledShape<Vector2>{[=](Vector2 p, Vector2* c) { return Distance2::PointRay2(p, ray, c); },
                                      Along(ray.origin, ray.direction * 30, 3000), Spacing(30, 3000)};
     }},
    {"segment",
     [](RandomShapes& random) {
         const Segment2 segment(random.Point2(), random.Point2());
         return SampledShape<Vector2>{[=](Vector2 p, Vector2* c) { return Distance2::PointSegment2(p, segment, c); },
                                      Along(segment.p0, segment.p1 - segment.p0, 3000),
                                      Spacing(2 * segment.extent, 3000)};
     }},
    {"triangle",
     [](RandomShapes& random) {
         const Triangle2 triangle(random.Point2(), random.Point2(), random.Point2());
         std::vector<Vector2> samples;
         constexpr int count = 250;
         for (int i = 0; i <= count; ++i) {
             // Keeping i + j within count keeps the two weights from adding up to more than 1, so
             // no sample falls outside the triangle.
             for (int j = 0; i + j <= count; ++j)
                 samples.push_back(triangle.EvalBarycentric(float(i) / count, float(j) / count));
         }
         // The samples divide the triangle into copies of itself at 1/250 of the size. No point of
         // such a copy is further from a corner than its longest edge.
         const float longest =
             std::max({(triangle.v1 - triangle.v0).Magnitude(), (triangle.v2 - triangle.v1).Magnitude(),
                       (triangle.v0 - triangle.v2).Magnitude()});
         return SampledShape<Vector2>{[=](Vector2 p, Vector2* c) { return Distance2::PointTriangle2(p, triangle, c); },
                                      samples, Spacing(longest, count)};
     }},
};

// As in the planar list, the order fixes the seeds. Solid shapes are sampled more coarsely here,
// since the number of samples grows with the cube of the count.
const std::vector<std::pair<const char*, ShapeMaker<Vector3>>> spatialShapes{
    {"axis-aligned box",
     [](RandomShapes& random) {
         const Vector3 min = random.Point3(), size{random.Uniform(0, 4), random.Uniform(0, 4), random.Uniform(0, 4)};
         const AxisAlignedBox3 box{min, min + size};
         std::vector<Vector3> samples;
         // Stacks 41 flat grids of 41 by 41 points along z, 68921 samples in all.
         for (const Vector3& base : Along(min, {0, 0, size.z}, 40)) {
             std::ranges::copy(Grid(base, {size.x, 0, 0}, {0, size.y, 0}, 40), std::back_inserter(samples));
         }
         return SampledShape<Vector3>{[=](Vector3 p, Vector3* c) { return Distance3::PointAxisAlignedBox3(p, box, c); },
                                      samples, Spacing(size.Magnitude(), 40)};
     }},
    {"oriented box",
     [](RandomShapes& random) {
         Vector3 axes[3];
         axes[2] = random.Direction3();
         RandomShapes::Frame(axes[2], axes[0], axes[1]);
         const Vector3 extents{random.Uniform(0, 3), random.Uniform(0, 3), random.Uniform(0, 3)};
         const Box3 box(random.Point3(), axes[0], axes[1], axes[2], extents);
         // These run from the centre to the faces. Subtracting all three gives the starting
         // corner, and doubling them gives the full edges.
         const Vector3 e0 = axes[0] * extents.x, e1 = axes[1] * extents.y, e2 = axes[2] * extents.z;
         std::vector<Vector3> samples;
         for (const Vector3& base : Along(box.center - e0 - e1 - e2, e2 * 2, 40)) {
             std::ranges::copy(Grid(base, e0 * 2, e1 * 2, 40), std::back_inserter(samples));
         }
         return SampledShape<Vector3>{[=](Vector3 p, Vector3* c) { return Distance3::PointBox3(p, box, c); }, samples,
                                      Spacing(2 * extents.Magnitude(), 40)};
     }},
    {"disk",
     [](RandomShapes& random) {
         const Circle3 circle(random.Point3(), random.Direction3(), random.Uniform(0, 3));
         std::vector<Vector3> samples;
         // The rings are r/60 apart, slightly more than the bound of about r/64. The bound still
         // holds, as a point between samples is at most about half a gap away in each direction.
         for (int ring = 0; ring <= 60; ++ring) {
             for (int step = 0; step < 400; ++step) {
                 const float angle = Math::TwoPi * step / 400;
                 samples.push_back(circle.center + (circle.axis0 * std::cos(angle) + circle.axis1 * std::sin(angle)) *
                                                       (circle.radius * ring / 60));
             }
         }
         // The final true asks for the filled disk. The next entry passes false for the same kind
         // of circle and samples the rim alone.
         return SampledShape<Vector3>{
             [=](Vector3 p, Vector3* c) { return Distance3::PointCircle3(p, circle, c, true); }, samples,
             Spacing(circle.radius * Math::TwoPi, 400)};
     }},
    {"circle",
     [](RandomShapes& random) {
         const Circle3 circle(random.Point3(), random.Direction3(), random.Uniform(0, 3));
         std::vector<Vector3> samples;
         // Sampling one curve takes a single loop, so the rim can be covered far more finely than
         // the disk, and the limits on the distance are tighter.
         for (int step = 0; step < 20000; ++step) samples.push_back(circle.Eval(Math::TwoPi * step / 20000));
         return SampledShape<Vector3>{
             [=](Vector3 p, Vector3* c) { return Distance3::PointCircle3(p, circle, c, false); }, samples,
             Spacing(circle.radius * Math::TwoPi, 20000)};
     }},
    {"line",
     [](RandomShapes& random) {
         const Line3 line(random.Point3(), random.Direction3());
         return SampledShape<Vector3>{[=](Vector3 p, Vector3* c) { return Distance3::PointLine3(p, line, c); },
                                      Along(line.Eval(-30), line.direction * 60, 6000), Spacing(60, 6000)};
     }},
    {"plane",
     [](RandomShapes& random) {
         const Vector3 normal = random.Direction3();
         const Plane3 plane(normal, random.Uniform(-3, 3));
         Vector3 u, v;
         RandomShapes::Frame(normal, u, v);
         // The normal times the constant is a point of the plane, and the grid is a 40 by 40 patch
         // centred on it. Its cells are 0.1 wide, so their diagonal is about 0.14.
         return SampledShape<Vector3>{[=](Vector3 p, Vector3* c) { return Distance3::PointPlane(p, plane, c); },
                                      Grid(normal * plane.constant - u * 20 - v * 20, u * 40, v * 40, 400),
                                      Spacing(40 * std::sqrt(2.0f), 400)};
     }},
    {"ray",
     [](RandomShapes& random) {
         const Ray3 ray{random.Point3(), random.Direction3()};
         return SampledShape<Vector3>{[=](Vector3 p, Vector3* c) { return Distance3::PointRay3(p, ray, c); },
                                      Along(ray.origin, ray.direction * 30, 3000), Spacing(30, 3000)};
     }},
    {"rectangle",
     [](RandomShapes& random) {
         Vector3 u, v;
         RandomShapes::Frame(random.Direction3(), u, v);
         const Vector3 corner = random.Point3(), next = corner + u * random.Uniform(0, 5);
         // The three points are consecutive corners: along u first, then along v from there.
         const Rectangle3 rectangle = Rectangle3::CreateFromCornerPoints(corner, next, next + v * random.Uniform(0, 5));
         const std::array<Vector3, 4> corners = rectangle.CalcVertices();
         return SampledShape<Vector3>{
             [=](Vector3 p, Vector3* c) { return Distance3::PointRectangle3(p, rectangle, c); },
             Grid(corners[0], corners[1] - corners[0], corners[3] - corners[0], 300),
             Spacing(2 * rectangle.extents.Magnitude(), 300)};
     }},
    {"segment",
     [](RandomShapes& random) {
         const Segment3 segment(random.Point3(), random.Point3());
         return SampledShape<Vector3>{[=](Vector3 p, Vector3* c) { return Distance3::PointSegment3(p, segment, c); },
                                      Along(segment.p0, segment.p1 - segment.p0, 3000),
                                      Spacing(2 * segment.extent, 3000)};
     }},
    {"sphere",
     [](RandomShapes& random) {
         const Sphere3 sphere{random.Point3(), random.Uniform(0, 3)};
         std::vector<Vector3> samples;
         constexpr int directions = 3000;
         // Equal steps in height cover equal areas of a sphere. The half step keeps the heights
         // between about 0.9997 and -0.9997, so ring does not reach 0 at a pole.
         for (int i = 0; i < directions; ++i) {
             // Spread evenly over the sphere, on a spiral.
             const float height = 1 - 2 * (i + 0.5f) / directions, ring = std::sqrt(1 - height * height);
             const float angle = 2.3999632f * i;
             const Vector3 direction{ring * std::cos(angle), height, ring * std::sin(angle)};
             // The shells run from the centre to the surface, which makes the shape a solid ball:
             // a query inside it has to come out at distance 0.
             for (int shell = 0; shell <= 20; ++shell)
                 samples.push_back(sphere.center + direction * (sphere.radius * shell / 20));
         }
         // A count of 1 passes the bound through undivided. It is wider than the gap between
         // shells, which is 0.05 of the radius.
         return SampledShape<Vector3>{[=](Vector3 p, Vector3* c) { return Distance3::PointSphere3(p, sphere, c); },
                                      samples, Spacing(sphere.radius * 0.12f, 1)};
     }},
};

TEST(PointDistance, MatchesDenseSamplingInThePlane) {
    unsigned seed = 20;
    for (const auto& [name, make] : planarShapes) {
        SCOPED_TRACE(name);
        // The seed is raised before use, so the seven shapes get 21 to 27. The trace names the
        // shape that failed.
        ExpectMatchesSampling(make, ++seed);
    }
}

TEST(PointDistance, MatchesDenseSamplingInSpace) {
    unsigned seed = 40;
    for (const auto& [name, make] : spatialShapes) {
        SCOPED_TRACE(name);
        ExpectMatchesSampling(make, ++seed);
    }
}

TEST(PointDistance, SquaredFormsAreTheSquares) {
    RandomShapes random(60);
    const Segment2 segment2(random.Point2(), random.Point2());
    const Triangle2 triangle(random.Point2(), random.Point2(), random.Point2());
    // The axes are the coordinate axes in rotated order, so the extents 1, 2 and 0.5 apply to y, z
    // and x. Mixing up axes and extents would show here.
    const Box3 box({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {1, 2, 0.5f});
    const Plane3 plane(random.Direction3(), 1.5f);
    for (int i = 0; i < 50; ++i) {
        const Vector2 p2 = random.Point2();
        const Vector3 p3 = random.Point3();
        EXPECT_FLOAT_EQ(Math::Square(Distance2::PointSegment2(p2, segment2)),
                        Distance2::SqrPointSegment2(p2, segment2));
        EXPECT_FLOAT_EQ(Math::Square(Distance2::PointTriangle2(p2, triangle)),
                        Distance2::SqrPointTriangle2(p2, triangle));
        EXPECT_FLOAT_EQ(Math::Square(Distance3::PointBox3(p3, box)), Distance3::SqrPointBox3(p3, box));
        EXPECT_FLOAT_EQ(Math::Square(Distance3::PointPlane(p3, plane)), Distance3::SqrPointPlane(p3, plane));
    }
}

TEST(PointDistance, PlaneMovesThePointAlongTheNormal) {
    const Plane3 plane({0, 0, 1}, 1);
    Vector3 closest;
    EXPECT_EQ(Distance3::SqrPointPlane({3, 4, 1}, plane, &closest), 0);
    EXPECT_EQ(closest, Vector3(3, 4, 1));
    EXPECT_EQ(Distance3::SqrPointPlane({3, 4, 3}, plane, &closest), 4);
    EXPECT_EQ(closest, Vector3(3, 4, 1));
    // Heights 3 and -1 are both 2 away from the plane at z = 1, so the distance carries no sign
    // for the side.
    EXPECT_EQ(Distance3::PointPlane({3, 4, 3}, plane), 2);
    EXPECT_EQ(Distance3::PointPlane({3, 4, -1}, plane), 2);
}

TEST(PointDistance, RimPointsOnTheAxisMeasureToTheFirstAxis) {
    const Circle3 circle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2);
    Vector3 closest;
    // From a point on the axis the whole rim is equally far, 2^2 + 3^2 = 13, and the answer is the
    // rim point along the first axis.
    EXPECT_FLOAT_EQ(Distance3::SqrPointCircle3({0, 0, 3}, circle, &closest, false), 13);
    EXPECT_EQ(closest, Vector3(2, 0, 0));
    // With the disk filled, the point drops straight down to (0.5, 0, 0), and the square of the
    // height 3 is all that is left.
    EXPECT_FLOAT_EQ(Distance3::SqrPointCircle3({0.5f, 0, 3}, circle, &closest, true), 9);
    EXPECT_EQ(closest, Vector3(0.5f, 0, 0));
}

TEST(PointDistance, PastASegmentEndGivesTheStoredEnd) {
    // Coordinates such as 0.1 have no exact binary form. An end recomputed from centre, direction
    // and extent could differ in its last bits, so the exact comparison demands the stored one.
    const Segment3 segment({0.1f, 0.2f, 0.3f}, {1.7f, -2.9f, 3.3f});
    Vector3 closest;
    Distance3::PointSegment3(segment.p1 + segment.direction * 2, segment, &closest);
    EXPECT_EQ(closest, segment.p1);
    Distance3::PointSegment3(segment.p0 - segment.direction, segment, &closest);
    EXPECT_EQ(closest, segment.p0);
}

TEST(PointDistance, TriangleTiesGoToTheLaterEdge) {
    // (2, -1) is as near to the first edge's end (1, 0) as to the second edge, which also ends there.
    const Triangle2 triangle({0, 0}, {1, 0}, {0, 1});
    Vector2 closest;
    // The nearest point is the corner (0, 0), 1 away in x and 1 in y, which makes a square of 2.
    EXPECT_FLOAT_EQ(Distance2::SqrPointTriangle2({-1, -1}, triangle, &closest), 2);
    EXPECT_EQ(closest, Vector2(0, 0));
}

TEST(PointDistance, TrianglesWithNoAreaMeasureToTheirEdges) {
    struct Case {
        Vector2 point;
        float distance;
        Vector2 closest;
    };
    // The first triangle collapses to the stretch from x = 0 to x = 2, the second to one point.
    // With no area there is no usable inside, so the answer has to come from the edges.
    const Triangle2 flat({0, 0}, {1, 0}, {2, 0}), dot({1, 1}, {1, 1}, {1, 1});
    // From (5, 0) the end (2, 0) is 3 away, (1, 0) lies on the stretch itself, and (1, 2) is 2
    // above it. From (4, 5) the offset to (1, 1) is 3 and 4, so the distance is 5.
    for (const auto& [triangle, c] :
         {std::pair{flat, Case{{5, 0}, 3, {2, 0}}}, std::pair{flat, Case{{1, 0}, 0, {1, 0}}},
          std::pair{flat, Case{{1, 2}, 2, {1, 0}}}, std::pair{dot, Case{{4, 5}, 5, {1, 1}}}}) {
        Vector2 closest;
        EXPECT_FLOAT_EQ(Distance2::PointTriangle2(c.point, triangle, &closest), c.distance)
            << c.point.x << ", " << c.point.y;
        EXPECT_EQ(closest, c.closest);
    }
}

TEST(PointDistance, ZeroLengthSegmentsMeasureToTheirPoint) {
    // Equal ends leave no direction to normalise, yet the results must stay finite and refer to
    // (1, 1).
    const Segment2 segment({1, 1}, {1, 1});
    Vector2 closest;
    EXPECT_FLOAT_EQ(Distance2::PointSegment2({4, 5}, segment, &closest), 5);
    EXPECT_EQ(closest, Vector2(1, 1));
    // The same segment also goes through a pair routine: the x axis passes 1 below its point.
    EXPECT_FLOAT_EQ(Distance2::SqrLine2Segment2({{0, 0}, {1, 0}}, segment), 1);
}

}  // namespace
}  // namespace undercut::geometry
