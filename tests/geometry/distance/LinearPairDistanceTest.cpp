/*
 * Tests the distance routines for pairs of lines, rays and segments, in the plane and in space,
 * against a sampled search done in doubles. One templated description of a component is converted
 * to the library's shapes for the routine and evaluated directly for the search. Random pairs are
 * built in several layouts, including parallel, collinear and zero-length ones. Fixed cases then
 * settle which of many equally near points is given, and how close to parallel counts as parallel.
 */
#include <gmock/gmock.h>

#include "geometry/distance/Distance2.h"
#include "geometry/distance/Distance3.h"
#include "geometry/distance/RandomShapes.h"

namespace undercut::geometry {
namespace {

// The order matters: the pair loops take the second kind from the first one onwards, and
// RoutineSqrDistance handles pairs in that order only.
enum class Kind { Line, Ray, Segment };

/// A line, ray or segment as the test sees it: start + s * step, with s limited to [low, high], in doubles.
template <class V>
struct Linear {
    Kind kind;
    V start;
    V step;  // Of unit length, except for a segment, whose step runs from one end to the other.

    // A bound of 1e4 stands for infinity. It has to exceed any parameter at which a tested pair
    // comes closest.
    double Low() const { return kind == Kind::Line ? -1e4 : 0; }
    double High() const { return kind == Kind::Segment ? 1 : 1e4; }
    auto AsLine() const { return std::conditional_t<Planar<V>, Line2, Line3>(start, step); }
    Ray<V> AsRay() const { return {start, step}; }
    Segment<V> AsSegment() const { return {start, start + step}; }
    // For planar vectors the third component stays 0, so the same length and difference helpers
    // serve both dimensions.
    std::array<double, 3> At(double s) const {
        std::array<double, 3> point{};
        for (int i = 0; i < DimensionOf<V>; ++i) point[i] = double(start[i]) + s * double(step[i]);
        return point;
    }
};

double SqrLength(std::array<double, 3> v) {
    return v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
}

std::array<double, 3> Minus(std::array<double, 3> a, std::array<double, 3> b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

/// The squared distance by a dense search along the first component, with the nearest point of the second found
/// by projection for each sample.
template <class V>
double SampledSqrDistance(const Linear<V>& first, const Linear<V>& second) {
    const std::array<double, 3> step1 = Minus(second.At(1), second.At(0));
    // This is the squared length, which is the divisor a projection onto an unnormalised step
    // needs.
    const double stepLength = SqrLength(step1);
    const auto nearest = [&](float s0) {
        const std::array<double, 3> point = first.At(s0), offset = Minus(point, second.At(0));
        // A zero-length segment has no direction to project on, so s1 stays 0, its only point, and
        // the division is skipped.
        double s1 = 0;
        if (stepLength > 0) s1 = (offset[0] * step1[0] + offset[1] * step1[1] + offset[2] * step1[2]) / stepLength;
        // Clamping the projection gives the true nearest point because the distance along a
        // straight component has a single minimum.
        s1 = std::clamp(s1, second.Low(), second.High());
        return float(SqrLength(Minus(point, second.At(s1))));
    };
    // What remains is a convex function of the first parameter alone, so a one-dimensional search
    // is enough.
    return MinimiseConvex(nearest, float(first.Low()), float(first.High()), 2000);
}

// Calls the library routine that fits the two kinds. The first kind must not come after the second
// in Kind: a segment followed by a line would reach the last return and be treated as two
// segments.
template <class V>
float RoutineSqrDistance(const Linear<V>& first, const Linear<V>& second, V& closest0, V& closest1) {
    // Takes the planar and the spatial routine together and calls the one for V. The other branch
    // must be discarded at compile time, since its routine does not accept pointers to V.
    const auto pair = [&](auto sqr2, auto sqr3, const auto& shape0, const auto& shape1) {
        if constexpr (Planar<V>) {
            return sqr2(shape0, shape1, &closest0, &closest1);
        } else {
            return sqr3(shape0, shape1, &closest0, &closest1);
        }
    };
    using enum Kind;
    if (first.kind == Line && second.kind == Line) {
        return pair(Distance2::SqrLine2Line2, Distance3::SqrLine3Line3, first.AsLine(), second.AsLine());
    }
    if (first.kind == Line && second.kind == Ray) {
        return pair(Distance2::SqrLine2Ray2, Distance3::SqrLine3Ray3, first.AsLine(), second.AsRay());
    }
    // The two tests above have dealt with a second line or ray, so the second component is a
    // segment here.
    if (first.kind == Line) {
        return pair(Distance2::SqrLine2Segment2, Distance3::SqrLine3Segment3, first.AsLine(), second.AsSegment());
    }
    if (first.kind == Ray && second.kind == Ray) {
        return pair(Distance2::SqrRay2Ray2, Distance3::SqrRay3Ray3, first.AsRay(), second.AsRay());
    }
    if (first.kind == Ray) {
        return pair(Distance2::SqrRay2Segment2, Distance3::SqrRay3Segment3, first.AsRay(), second.AsSegment());
    }
    return pair(Distance2::SqrSegment2Segment2, Distance3::SqrSegment3Segment3, first.AsSegment(), second.AsSegment());
}

/// How far a point lies from a component, in the test's own terms.
template <class V>
double SqrDistanceFrom(V point, const Linear<V>& linear) {
    // A zero step makes every parameter give the same point, so the search over the first
    // component reduces to the distance from that point.
    Linear<V> dot{Kind::Segment, point, {}};
    return SampledSqrDistance(dot, linear);
}

enum class Layout { General, Parallel, Antiparallel, Collinear, PointSegment };

template <class V>
V RandomPoint(RandomShapes& random) {
    if constexpr (Planar<V>) {
        return random.Point2();
    } else {
        return random.Point3();
    }
}

template <class V>
V RandomDirection(RandomShapes& random) {
    if constexpr (Planar<V>) {
        return random.Direction2();
    } else {
        return random.Direction3();
    }
}

template <class V>
Linear<V> RandomLinear(RandomShapes& random, Kind kind, V direction) {
    const V start = RandomPoint<V>(random);
    // Only a segment's step is scaled, to a length between 0.5 and 8. Lines and rays keep the unit
    // direction they are given.
    return {kind, start, kind == Kind::Segment ? direction * random.Uniform(0.5f, 8) : direction};
}

template <class V>
void ExpectPairsMatchSampling(unsigned seed) {
    RandomShapes random(seed);
    constexpr std::array kinds{Kind::Line, Kind::Ray, Kind::Segment};
    constexpr std::array layouts{Layout::General, Layout::Parallel, Layout::Antiparallel, Layout::Collinear,
                                 Layout::PointSegment};
    for (int trial = 0; trial < 40; ++trial) {
        for (std::size_t k0 = 0; k0 < kinds.size(); ++k0) {
            // Starting at k0 gives six ordered pairs of kinds. With the skip below, a trial has 6
            // * 5 - 3 = 27 cases, as three of the pairs do not end in a segment.
            for (std::size_t k1 = k0; k1 < kinds.size(); ++k1) {
                for (Layout layout : layouts) {
                    if (layout == Layout::PointSegment && kinds[k1] != Kind::Segment) continue;
                    // The redraw below tests 1 - cos^2, which is sin^2 of the angle, against 0.05.
                    // Directions within about 13 degrees of each other, either way round, are
                    // therefore drawn again.
                    const V d0 = RandomDirection<V>(random);
                    V d1 = RandomDirection<V>(random);
                    // Nearly parallel pairs lose all precision in the closed form, so they are left to the table.
                    while (std::abs(1 - Math::Square(Dot(d0, d1))) < 0.05f) d1 = RandomDirection<V>(random);
                    // The direction is replaced before the component is built, so a parallel
                    // segment still gets a random length of its own.
                    if (layout == Layout::Parallel || layout == Layout::Collinear) d1 = d0;
                    if (layout == Layout::Antiparallel) d1 = -d0;
                    const Linear<V> first = RandomLinear(random, kinds[k0], d0);
                    Linear<V> second = RandomLinear(random, kinds[k1], d1);
                    // Moves the second start onto the first component's line, up to 6 units behind
                    // or ahead of its start, so that overlapping and separate pairs both occur.
                    if (layout == Layout::Collinear) second.start = first.start + d0 * random.Uniform(-6, 6);
                    if (layout == Layout::PointSegment) second.step = {};

                    V closest0, closest1;
                    const float sqrDistance = RoutineSqrDistance(first, second, closest0, closest1);
                    const double sampled = SampledSqrDistance(first, second);
                    SCOPED_TRACE(testing::Message()
                                 << "trial " << trial << " kinds " << k0 << k1 << " layout " << int(layout));
                    EXPECT_NEAR(sqrDistance, sampled, 2e-3 * (1 + sampled));
                    // Parallel pairs can have many closest pairs of points, so the test asks that
                    // the points are the right distance apart and lie on their components, not
                    // where they are.
                    EXPECT_NEAR((closest0 - closest1).SqrMagnitude(), sqrDistance, 2e-3 * (1 + sampled));
                    // These are squared distances, so 1e-5 allows a point to be about 0.003 off
                    // its component.
                    EXPECT_LT(SqrDistanceFrom(closest0, first), 1e-5);
                    EXPECT_LT(SqrDistanceFrom(closest1, second), 1e-5);
                }
            }
        }
    }
}

TEST(LinearPairDistance, MatchesDenseSamplingInThePlane) {
    ExpectPairsMatchSampling<Vector2>(11);
}

TEST(LinearPairDistance, MatchesDenseSamplingInSpace) {
    ExpectPairsMatchSampling<Vector3>(12);
}

TEST(LinearPairDistance, CrossingSegmentsOfThePlaneMeetExactly) {
    const Segment2 a({-1, -1}, {3, 3}), b({-1, 3}, {3, -1});
    Vector2 closest0, closest1;
    // The diagonals cross at (1, 1). The distance must be exactly 0, while the points may carry a
    // rounding error.
    EXPECT_EQ(Distance2::SqrSegment2Segment2(a, b, &closest0, &closest1), 0);
    EXPECT_NEAR(closest0.x, 1, 1e-6);
    EXPECT_NEAR(closest0.y, 1, 1e-6);
    EXPECT_NEAR(closest1.x, 1, 1e-6);
    EXPECT_NEAR(closest1.y, 1, 1e-6);
}

TEST(LinearPairDistance, ParallelLinesMeasureFromTheSecondOrigin) {
    const Line3 line0({0, 0, 0}, {1, 0, 0}), line1({5, 2, 0}, {-1, 0, 0});
    Vector3 closest0, closest1;
    // The two lines run in opposite directions and are 2 apart everywhere. The origin (5, 2, 0) of
    // the second is the chosen point, and its foot on the first is (5, 0, 0).
    EXPECT_FLOAT_EQ(Distance3::Line3Line3(line0, line1, &closest0, &closest1), 2);
    EXPECT_EQ(closest0, Vector3(5, 0, 0));
    EXPECT_EQ(closest1, Vector3(5, 2, 0));
}

TEST(LinearPairDistance, OverlappingCollinearSegmentsTouchEitherWayRound) {
    const Segment3 a({0, 0, 0}, {4, 0, 0}), b({3, 0, 0}, {9, 0, 0});
    EXPECT_EQ(Distance3::SqrSegment3Segment3(a, b), 0);
    EXPECT_EQ(Distance3::SqrSegment3Segment3(b, a), 0);
    const Segment2 c({0, 0}, {2, 0}), d({-1, 0}, {3, 0});
    Vector2 closest0, closest1;
    EXPECT_EQ(Distance2::SqrSegment2Segment2(c, d, &closest0, &closest1), 0);
    // Both centres are (1, 0). Of all the shared points between x = 0 and x = 2, that is the one
    // expected.
    EXPECT_EQ(closest0, c.center);
    EXPECT_EQ(closest1, d.center);
}

TEST(LinearPairDistance, NearlyTouchingComponentsNeverComeOutNegative) {
    RandomShapes random(13);
    for (int trial = 0; trial < 500; ++trial) {
        // Both components pass through the same point, so the true distance is 0 and rounding
        // alone decides the sign. A negative square would turn into NaN under a square root.
        const Vector3 meet = random.Point3(), d0 = random.Direction3(), d1 = random.Direction3();
        const Segment3 a(meet - d0 * 2, meet + d0 * 3), b(meet - d1 * 1, meet + d1 * 2);
        EXPECT_GE(Distance3::SqrSegment3Segment3(a, b), 0);
        EXPECT_GE(Distance3::SqrLine3Ray3({meet - d0, d0}, {meet - d1, d1}), 0);
    }
}

TEST(LinearPairDistance, DirectionsWithinTheToleranceCountAsParallel) {
    // 1 - cos^2 is 4e-6 for the first turn and 2e-5 for the second: only the first counts as parallel, and parallel
    // lines are measured from the second origin.
    const Line3 line0({0, 0, 0}, {1, 0, 0});
    for (const auto& [angle, parallel] : {std::pair{0.002f, true}, {0.0045f, false}}) {
        // This line lies in the same plane as line0 and would cross it far from its origin: at
        // 0.0045 radians the crossing is about 222 units away. The origin is thus returned only if
        // the pair is treated as parallel.
        const Line3 line1({0, 1, 0}, {std::cos(angle), std::sin(angle), 0});
        Vector3 closest0, closest1;
        Distance3::SqrLine3Line3(line0, line1, &closest0, &closest1);
        EXPECT_EQ(closest1 == line1.origin, parallel) << angle;
    }
}

}  // namespace
}  // namespace undercut::geometry
