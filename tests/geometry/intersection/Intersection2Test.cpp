/*
 * Checks the planar find and test routines in two ways: fixed cases with answers known by hand,
 * and random shapes judged by a second, simpler calculation. The Check templates take a find and
 * its test as function pointers, run both on one pair of shapes, and compare them with each other
 * and with a double-precision crossing or with points sampled along the component. Random cases
 * too close to a touch to call are mostly left unjudged, so the fixed cases carry the touches,
 * corners and shapes of no size. Random shapes come from generators with constant seeds, so a
 * failure repeats, but an added draw changes every shape drawn after it. Fixed cases often reuse
 * one result record, so a miss after a hit also shows that the find clears what the last call
 * left.
 */
#include <gmock/gmock.h>

#include "RandomShapes.h"
#include "geometry/distance/Distance2.h"
#include "geometry/intersection/Intersection2.h"

namespace undercut::geometry {
namespace {

using namespace Intersection2;
using testing::BoxDepth;
using testing::DistanceToComponent;
using testing::RandomShapes;
using testing::SampleComponent;
using testing::Sampled;
using enum IntersectionType;

// Rounds for most of the random tests. The triangle overlap test sets its own 150, because each of
// its rounds visits 200 * 200 = 40000 grid points.
constexpr int Trials = 400;

// Linear components ----------------------------------------------------------------------------------------------

TEST(Intersection2Linear, RaysFollowTheirRules) {
    Ray2Ray2Intersection result;
    const Ray2 east{{0, 0}, {1, 0}};
    EXPECT_TRUE(FindRayRay(east, {{0, 0}, {-1, 0}}, result));
    EXPECT_EQ(result.type, Point);  // Back to back from one origin.
    EXPECT_EQ(result.parameter, 0);
    EXPECT_TRUE(FindRayRay(east, {{0, 0}, {1, 0}}, result));
    EXPECT_EQ(result.type, Ray);
    EXPECT_EQ(result.parameter, 0);

    // Just behind the origin is moved onto it; further behind misses.
    EXPECT_TRUE(FindRayRay(east, {{-0.5e-5f, -1}, {0, 1}}, result));
    // The crossing lies at -0.5e-5 along the first ray and is accepted, while the one at -2e-5
    // below is refused, so the routine's tolerance must fall between the two. Exact comparison
    // works here because an accepted crossing is reported at the origin itself and not at its
    // small negative offset.
    EXPECT_EQ(result.type, Point);
    EXPECT_EQ(result.point, Vector2(0, 0));
    EXPECT_EQ(result.parameter, 0);
    EXPECT_FALSE(FindRayRay(east, {{-2e-5f, -1}, {0, 1}}, result));
    EXPECT_FALSE(TestRayRay(east, {{-2e-5f, -1}, {0, 1}}));

    // Collinear: the second origin and its offset along the first, unless it starts behind and heads away.
    EXPECT_TRUE(FindRayRay(east, {{-2, 0}, {1, 0}}, result));
    EXPECT_EQ(result.type, Ray);
    EXPECT_EQ(result.point, Vector2(-2, 0));
    // The parameter is the signed offset of the second origin along the first ray, (-2, 0) . (1,
    // 0) = -2. It is not where the shared part begins: that is at the first origin, with parameter
    // 0. Code that reads it must allow for negative values on a Ray result.
    EXPECT_EQ(result.parameter, -2);
    EXPECT_FALSE(FindRayRay(east, {{-2, 0}, {-1, 0}}, result));
    // The call before left (-2, 0) in this record, so this holds only if a miss resets the point.
    EXPECT_EQ(result.point, Vector2());
    IntersectionType type;
    EXPECT_FALSE(TestRayRay(east, {{-2, 0}, {-1, 0}}, &type));
    EXPECT_EQ(type, Empty);

    EXPECT_TRUE(FindRayRay(east, {{3, -4}, {0, 1}}, result));
    EXPECT_EQ(result.point, Vector2(3, 0));
    EXPECT_EQ(result.parameter, 3);
}

TEST(Intersection2Linear, ParallelAndCollinearLines) {
    Line2Line2Intersection result;
    EXPECT_FALSE(FindLineLine(Line2({0, 0}, {1, 0}), Line2({0, 1e-3f}, {1, 0}), result));
    // The second direction is tilted by 1e-5 and both lines pass through the origin. So small a
    // tilt counts as parallel, which makes the answer a whole line and not the single point where
    // the two strictly cross. The pair above is exactly parallel but 1e-3 apart, and that distance
    // is already enough for a miss.
    EXPECT_TRUE(FindLineLine(Line2({0, 0}, {1, 0}), Line2({0, 0}, Vector2(1, 1e-5f).Normalized()), result));
    EXPECT_EQ(result.type, Line);
    EXPECT_EQ(result.point, Vector2());

    // A crossing just beyond a segment's end is a crossing for the test and the find alike.
    const Segment2 upright({0, -1}, {0, 1});
    // The line passes 0.5e-5 above the segment's upper end at y = 1, inside the tolerance. The
    // last check moves it to y = 1.1, well outside. Find and test have to share one tolerance, or
    // they would disagree about lines in this narrow band.
    const Line2 level({-1, 1 + 0.5e-5f}, {1, 0});
    Line2Segment2Intersection crossing;
    IntersectionType type;
    EXPECT_TRUE(TestLineSegment(level, upright, &type));
    EXPECT_EQ(type, Point);
    EXPECT_TRUE(FindLineSegment(level, upright, crossing));
    EXPECT_NEAR(crossing.point.x, 0, 1e-6);
    EXPECT_FALSE(TestLineSegment(Line2({-1, 1.1f}, {1, 0}), upright));
}

TEST(Intersection2Linear, CollinearSegmentsOverlap) {
    Segment2Segment2Intersection result;
    EXPECT_TRUE(FindSegmentSegment(Segment2({0, 0}, {1, 0}), Segment2({1, 0}, {2, 0}), result));
    EXPECT_EQ(result.type, Point);  // End to end.
    EXPECT_EQ(result.quantity, 1);
    EXPECT_EQ(result.point0, Vector2(1, 0));
    EXPECT_FLOAT_EQ(result.parameter0, 1);

    // The second segment runs backwards, from x = 3 to x = 1, yet the overlap is reported in the
    // direction of the first: (1, 0) and then (2, 0). Parameters are fractions of the first
    // segment, so x = 1 on a length of 2 gives 0.5 and x = 2 gives 1.
    EXPECT_TRUE(FindSegmentSegment(Segment2({0, 0}, {2, 0}), Segment2({3, 0}, {1, 0}), result));
    EXPECT_EQ(result.type, Segment);
    EXPECT_EQ(result.point0, Vector2(1, 0));
    EXPECT_EQ(result.point1, Vector2(2, 0));
    EXPECT_FLOAT_EQ(result.parameter0, 0.5f);
    EXPECT_FLOAT_EQ(result.parameter1, 1);

    EXPECT_FALSE(FindSegmentSegment(Segment2({0, 0}, {1, 0}), Segment2({1.1f, 0}, {2, 0}), result));
    EXPECT_TRUE(FindSegmentSegment(Segment2({-1, 0}, {1, 0}), Segment2({0, -1}, {0, 1}), result));
    EXPECT_FLOAT_EQ(result.parameter0, 0.5f);  // At the first one's centre.

    Ray2Segment2Intersection ray;
    EXPECT_TRUE(FindRaySegment({{1, 0}, {1, 0}}, Segment2({0, 0}, {3, 0}), ray));
    EXPECT_EQ(ray.type, Segment);
    EXPECT_EQ(ray.point0, Vector2(1, 0));  // From the ray's origin to the segment's far end.
    EXPECT_EQ(ray.point1, Vector2(3, 0));
    // With a ray first, the parameter is a distance along its unit direction and not a fraction:
    // from x = 1 to x = 3 is 2.
    EXPECT_FLOAT_EQ(ray.parameter1, 2);
}

// A segment whose ends coincide is a point: it meets a component only where it lies on it, whichever comes first.
TEST(Intersection2Linear, SegmentsOfNoLengthMeetWhereTheirPointLies) {
    const Line2 line({0, 0}, {1, 0});
    const Ray2 ray{{0, 0}, {1, 0}};
    const Segment2 segment({0, 0}, {2, 0});
    // A position for the point and whether the line, the ray and the segment each hold it. All
    // three lie on the x axis, the ray starting at 0 and the segment covering 0 to 2.
    struct Case {
        Vector2 at;
        bool onLine, onRay, onSegment;
    };
    // In turn: a point on all three, one past the segment's end, one behind the ray's origin, and
    // one off the axis. Each of the first three answers therefore changes at least once between
    // the cases.
    for (const Case& c : {Case{{1, 0}, true, true, true}, Case{{3, 0}, true, true, false},
                          Case{{-1, 0}, true, false, false}, Case{{1, 1}, false, false, false}}) {
        const Segment2 dot(c.at, c.at);
        // Checks misses as strictly as hits, since a miss must give type Empty and a point at
        // zero. At (3, 0) the pair record still holds the ray's hit when the segment find misses,
        // so stale coordinates would show up here.
        const auto expect = [&](bool found, IntersectionType type, Vector2 point, const char* against) {
            EXPECT_EQ(type, found ? Point : Empty) << against << " at " << c.at.x << ", " << c.at.y;
            EXPECT_NEAR(point.x, found ? c.at.x : 0, 1e-6f) << against;
            EXPECT_NEAR(point.y, found ? c.at.y : 0, 1e-6f) << against;
        };
        Line2Segment2Intersection single;
        EXPECT_EQ(FindLineSegment(line, dot, single), c.onLine);
        expect(c.onLine, single.type, single.point, "a line");
        Segment2Segment2Intersection pair;
        EXPECT_EQ(FindRaySegment(ray, dot, pair), c.onRay);
        expect(c.onRay, pair.type, pair.point0, "a ray");
        EXPECT_EQ(FindSegmentSegment(segment, dot, pair), c.onSegment);
        expect(c.onSegment, pair.type, pair.point0, "a segment");
        EXPECT_EQ(FindSegmentSegment(dot, segment, pair), c.onSegment);
        expect(c.onSegment, pair.type, pair.point0, "a segment after the point");
        EXPECT_EQ(TestSegmentSegment(dot, segment), c.onSegment);
    }
    Segment2Segment2Intersection pair;
    // Neither segment has a direction here, so the answer can rest only on whether the two points
    // coincide.
    EXPECT_TRUE(FindSegmentSegment(Segment2({1, 0}, {1, 0}), Segment2({1, 0}, {1, 0}), pair));
    EXPECT_EQ(pair.point0, Vector2(1, 0));
    EXPECT_FALSE(FindSegmentSegment(Segment2({1, 0}, {1, 0}), Segment2({1, 1}, {1, 1}), pair));
}

// These two overloads let CheckCrossing read the first point from either kind of record, one
// naming it point and the other point0. The compiler picks by the record type that the find fills
// in.
Vector2 FirstPoint(const LinearIntersection2& result) {
    return result.point;
}
Vector2 FirstPoint(const ParametricIntersection<Vector2>& result) {
    return result.point0;
}

/// Against a crossing worked out in double precision; cases near an end or near parallel are left out.
template <class A, class B, class Record>
void CheckCrossing(const A& a, const B& b, bool (*find)(const A&, const B&, Record&),
                   bool (*test)(const A&, const B&, IntersectionType*)) {
    // Brings lines, rays and segments to one form, an origin and a direction with a parameter
    // range from min to max, so that one calculation serves every pairing.
    const LinearComponent2 c0(a), c1(b);
    const double determinant = double(c0.direction.x) * c1.direction.y - double(c0.direction.y) * c1.direction.x;
    // Both parameters below are divided by this determinant, so a small one would magnify the
    // rounding of the float directions beyond the 1e-3 allowed later. For unit directions it is
    // the sine of the angle between them, and 0.05 leaves out pairs within about 3 degrees of
    // parallel.
    if (std::abs(determinant) < 0.05) return;
    const double dx = double(c1.origin.x) - c0.origin.x, dy = double(c1.origin.y) - c0.origin.y;
    // Solves origin0 + s0 * direction0 = origin1 + s1 * direction1 by taking the cross product of
    // both sides with one direction, which removes the other unknown. For a ray from (0, 0) along
    // (1, 0) and one from (3, -4) along (0, 1), the determinant is 1, s0 = 3 * 1 - (-4) * 0 = 3
    // and s1 = 3 * 0 - (-4) * 1 = 4, which is the point (3, 0).
    const double s0 = (dx * c1.direction.y - dy * c1.direction.x) / determinant;
    const double s1 = (dx * c0.direction.y - dy * c0.direction.x) / determinant;
    // These two are not opposites. A parameter within 1e-3 of an end satisfies neither: on a ray
    // starting at 0, 0.0005 is not within and not beyond. Such a crossing is then not judged as a
    // hit or a miss, because rounding may decide it either way.
    const auto within = [](const LinearComponent2& c, double s) { return s > c.min + 1e-3 && s < c.max - 1e-3; };
    const auto beyond = [](const LinearComponent2& c, double s) { return s < c.min - 1e-3 || s > c.max + 1e-3; };

    Record result;
    const bool found = find(a, b, result);
    IntersectionType type;
    // Find and test must agree in every case that gets this far, including crossings near an end
    // that the branches below leave open.
    EXPECT_EQ(test(a, b, &type), found);
    EXPECT_EQ(type, result.type);
    if (within(c0, s0) && within(c1, s1)) {
        // The fatal form leaves this function on a miss, so the point of an empty record is not
        // compared as well. It needs a function that returns void, and the caller's loop goes on
        // with the next pair.
        ASSERT_TRUE(found);
        EXPECT_EQ(result.type, Point);
        EXPECT_NEAR(FirstPoint(result).x, c0.origin.x + s0 * c0.direction.x, 1e-3);
        EXPECT_NEAR(FirstPoint(result).y, c0.origin.y + s0 * c0.direction.y, 1e-3);
    } else if (beyond(c0, s0) || beyond(c1, s1)) {
        EXPECT_FALSE(found);
        EXPECT_EQ(FirstPoint(result), Vector2());
    }
}

TEST(Intersection2Linear, CrossingsMatchExactArithmetic) {
    RandomShapes shapes(11);
    for (int trial = 0; trial < Trials; ++trial) {
        const Line2 line0 = shapes.MakeLine2(), line1 = shapes.MakeLine2();
        const Ray2 ray0 = shapes.MakeRay<Vector2>(), ray1 = shapes.MakeRay<Vector2>();
        const Segment2 segment0 = shapes.MakeSegment<Vector2>(), segment1 = shapes.MakeSegment<Vector2>();
        // The record type is deduced from the third parameter of the find passed in, so no call
        // has to name it.
        CheckCrossing(line0, line1, FindLineLine, TestLineLine);
        CheckCrossing(line0, ray1, FindLineRay, TestLineRay);
        CheckCrossing(line0, segment1, FindLineSegment, TestLineSegment);
        CheckCrossing(ray0, ray1, FindRayRay, TestRayRay);
        CheckCrossing(ray0, segment1, FindRaySegment, TestRaySegment);
        CheckCrossing(segment0, segment1, FindSegmentSegment, TestSegmentSegment);
    }
}

// Boxes and circles -----------------------------------------------------------------------------------------------

/// The found points lie on the component and in the box, and the find happens exactly where sampling sees the
/// component inside.
template <class Component, class Shape, class Record>
void CheckAgainstBox(const Component& component, const Shape& shape,
                     bool (*find)(const Component&, const Shape&, Record&),
                     bool (*test)(const Component&, const Shape&)) {
    // Turns an aligned box into a general one, so that the same depth function measures both kinds
    // while the routines still receive the shape in its own type.
    const Box2 box(shape);
    Record result;
    const bool found = find(component, shape, result);
    const Sampled sampled = SampleComponent<Vector2>(component, [&](Vector2 p) { return BoxDepth(p, box); });
    if (sampled == Sampled::Somewhere) {
        EXPECT_TRUE(found);
        EXPECT_TRUE(test(component, shape));
    }
    if (sampled == Sampled::Nowhere) {
        EXPECT_FALSE(found);
        EXPECT_FALSE(test(component, shape));
    }
    // Unlike the checks for crossings and triangles, this one compares find and test only when
    // sampling gives a clear answer. At a near touch the two may differ here without a failure.
    if (sampled != Sampled::Unsure) {
        EXPECT_EQ(found, test(component, shape));
    }
    // The number of points must fit the type even when sampling is unsure, because callers use it
    // to decide which points to read.
    EXPECT_EQ(result.quantity, result.type == Segment ? 2 : result.type == Point ? 1 : 0);
    testing::ExpectFoundWithin<Vector2>(component, result, found, [&](Vector2 p) { return BoxDepth(p, box); });
}

TEST(Intersection2Shapes, ComponentsAgainstBoxesMatchSampling) {
    RandomShapes shapes(12);
    for (int trial = 0; trial < Trials; ++trial) {
        const Box2 box = shapes.MakeBox<Vector2>();
        const AxisAlignedBox2 aligned = shapes.MakeAxisAlignedBox<Vector2>();
        const Line2 line = shapes.MakeLine2();
        const Ray2 ray = shapes.MakeRay<Vector2>();
        const Segment2 segment = shapes.MakeSegment<Vector2>();
        CheckAgainstBox(line, box, FindLineBox, TestLineBox);
        CheckAgainstBox(ray, box, FindRayBox, TestRayBox);
        CheckAgainstBox(segment, box, FindSegmentBox, TestSegmentBox);
        CheckAgainstBox(line, aligned, FindLineAxisAlignedBox, TestLineAxisAlignedBox);
        CheckAgainstBox(ray, aligned, FindRayAxisAlignedBox, TestRayAxisAlignedBox);
        CheckAgainstBox(segment, aligned, FindSegmentAxisAlignedBox, TestSegmentAxisAlignedBox);
    }
}

TEST(Intersection2Shapes, BoxesClipToTheirInside) {
    const AxisAlignedBox2 box{{0, 0}, {2, 1}};
    Line2AxisAlignedBox2Intersection result;
    EXPECT_TRUE(FindLineAxisAlignedBox(Line2({-1, 0.5f}, {1, 0}), box, result));
    EXPECT_EQ(result.type, Segment);
    EXPECT_EQ(result.point0, Vector2(0, 0.5f));  // Entry first.
    EXPECT_EQ(result.point1, Vector2(2, 0.5f));
    // Starting inside the box, the ray has no entry point to report, so its own origin takes that
    // place. In the same way the segment below, which lies wholly inside, gets its own two ends
    // back.
    EXPECT_TRUE(FindRayAxisAlignedBox({{1, 0.5f}, {1, 0}}, box, result));
    EXPECT_EQ(result.point0, Vector2(1, 0.5f));
    EXPECT_TRUE(FindSegmentAxisAlignedBox(Segment2({0.5f, 0.5f}, {1.5f, 0.5f}), box, result));
    EXPECT_EQ(result.point0, Vector2(0.5f, 0.5f));
    EXPECT_EQ(result.point1, Vector2(1.5f, 0.5f));

    // Through one corner only, and along a side.
    const Line2 corner({3, 0}, Vector2(-1, 1).Normalized());
    // This is the line x + y = 3, and the largest x + y in the box is 2 + 1 at its corner (2, 1).
    // The smallest error can turn that touch into a miss or a short stretch, which is why the type
    // is checked as well as the hit.
    EXPECT_TRUE(TestLineAxisAlignedBox(corner, box));
    EXPECT_TRUE(FindLineAxisAlignedBox(corner, box, result));
    EXPECT_EQ(result.type, Point);
    EXPECT_NEAR(result.point0.x, 2, 1e-6);
    EXPECT_TRUE(FindLineAxisAlignedBox(Line2({5, 1}, {-1, 0}), box, result));
    EXPECT_EQ(result.type, Segment);

    AxisAlignedBox2 overlap;
    // The boxes share only the side x = 2, and that counts as an overlap: a box of no width from
    // (2, 0) to (2, 1). An overlap that is found may therefore have no area. With a gap of 0.01
    // the find misses and must clear the corners.
    EXPECT_TRUE(FindAxisAlignedBoxAxisAlignedBox(box, {{2, 0}, {3, 1}}, overlap));
    EXPECT_EQ(overlap.min, Vector2(2, 0));
    EXPECT_EQ(overlap.max, Vector2(2, 1));
    EXPECT_FALSE(FindAxisAlignedBoxAxisAlignedBox(box, {{2.01f, 0}, {3, 1}}, overlap));
    EXPECT_EQ(overlap.max, Vector2());
    EXPECT_TRUE(TestBoxBox(Box2(box), Box2(AxisAlignedBox2{{2, 0}, {3, 1}})));
}

TEST(Intersection2Shapes, BoxPairsMatchTheirOutlines) {
    RandomShapes shapes(13);
    for (int trial = 0; trial < Trials; ++trial) {
        const Box2 box0 = shapes.MakeBox<Vector2>(), box1 = shapes.MakeBox<Vector2>();
        const auto corners0 = box0.CalcVertices(), corners1 = box1.CalcVertices();
        const Polygon2 outline0(corners0), outline1(corners1);
        // The same corners go through the general convex polygon test, which has to give the
        // answer of the box test for every pair, with no margin for near touches.
        EXPECT_EQ(TestBoxBox(box0, box1), TestConvexPolygonConvexPolygon(outline0, outline1));

        const Circle2 circle = shapes.MakeBall<Vector2>();
        const AxisAlignedBox2 aligned = shapes.MakeAxisAlignedBox<Vector2>();
        // Distance from the centre to the box less the radius: negative when the disk reaches the
        // box. A centre 2 away with radius 1.5 gives 0.5 and no meeting, while radius 2.5 gives
        // -0.5 and a meeting. Gaps within 1e-4 of zero are skipped, as rounding could give them
        // either sign.
        const float gap = Distance2::PointBox2(circle.center, box0) - circle.radius;
        if (std::abs(gap) > 1e-4f) {
            EXPECT_EQ(TestBoxCircle(box0, circle), gap < 0);
        }
        const float alignedGap = Distance2::PointAxisAlignedBox2(circle.center, aligned) - circle.radius;
        if (std::abs(alignedGap) > 1e-4f) {
            EXPECT_EQ(TestAxisAlignedBoxCircle(aligned, circle), alignedGap < 0);
        }
    }
}

/// Finds report the rim, tests the disk.
template <class Component, class Record>
void CheckAgainstCircle(const Component& component, const Circle2& circle,
                        bool (*find)(const Component&, const Circle2&, Record&),
                        bool (*test)(const Component&, const Circle2&)) {
    Record result;
    const bool found = find(component, circle, result);
    // Positive inside the circle, zero on the rim and negative outside. Its negation further down
    // makes the same sampler look for points outside.
    const auto disk = [&](Vector2 p) { return circle.radius - (p - circle.center).Magnitude(); };
    const Sampled onDisk = SampleComponent<Vector2>(component, disk);
    if (onDisk != Sampled::Unsure) {
        EXPECT_EQ(test(component, circle), onDisk == Sampled::Somewhere);
    }
    // The rim is crossed where the sampled points change from inside to outside.
    const Sampled outside = SampleComponent<Vector2>(component, [&](Vector2 p) { return -disk(p); });
    if (onDisk == Sampled::Somewhere && outside == Sampled::Somewhere) {
        EXPECT_TRUE(found);
    }
    // A component that stays on one side of the rim cannot cross it. For the unit circle, a
    // segment from (-0.5, 0) to (0.5, 0) has depths from 0.5 to 1 and no point outside, so the
    // test succeeds and the find must fail.
    if (onDisk == Sampled::Nowhere || outside == Sampled::Nowhere) {
        EXPECT_FALSE(found);
    }
    for (int i = 0; i < result.quantity; ++i) {
        const Vector2 point = i == 0 ? result.point0 : result.point1;
        EXPECT_LT(DistanceToComponent<Vector2>(point, component), 1e-3f);
        EXPECT_NEAR((point - circle.center).Magnitude(), circle.radius, 1e-3f);
    }
}

TEST(Intersection2Shapes, ComponentsAgainstCirclesMatchSampling) {
    RandomShapes shapes(14);
    for (int trial = 0; trial < Trials; ++trial) {
        const Circle2 circle = shapes.MakeBall<Vector2>();
        CheckAgainstCircle(shapes.MakeLine2(), circle, FindLineCircle, TestLineCircle);
        CheckAgainstCircle(shapes.MakeRay<Vector2>(), circle, FindRayCircle, TestRayCircle);
        CheckAgainstCircle(shapes.MakeSegment<Vector2>(), circle, FindSegmentCircle, TestSegmentCircle);
    }
}

TEST(Intersection2Shapes, CirclesFollowTheirRules) {
    const Circle2 unit{{0, 0}, 1};
    Segment2Circle2Intersection result;
    // Wholly inside: the disk is met, the rim is not.
    const Segment2 inside({-0.5f, 0}, {0.5f, 0});
    EXPECT_TRUE(TestSegmentCircle(inside, unit));
    EXPECT_FALSE(FindSegmentCircle(inside, unit, result));
    EXPECT_TRUE(FindSegmentCircle(Segment2({0, 0}, {2, 0}), unit, result));
    EXPECT_EQ(result.type, Point);
    EXPECT_EQ(result.point0, Vector2(1, 0));
    Ray2Circle2Intersection ray;
    EXPECT_TRUE(FindRayCircle({{0, 0}, {0, 1}}, unit, ray));
    EXPECT_EQ(ray.type, Point);
    EXPECT_EQ(ray.point0, Vector2(0, 1));  // Only where it leaves.

    Circle2Circle2Intersection pair;
    // A circle against itself succeeds with type Other and no points, since the whole rim is
    // shared. A caller must look at the type before taking success to mean that there is a point
    // to read.
    EXPECT_TRUE(FindCircleCircle(unit, unit, pair));
    EXPECT_EQ(pair.type, Other);
    EXPECT_EQ(pair.quantity, 0);
    EXPECT_FALSE(FindCircleCircle(unit, {{0, 0}, 0.5f}, pair));
    // The centres are 3 apart and the radii add up to 1 + 2 = 3, so the circles touch from outside
    // at one point. In the next case the centres are 1 apart and the radii differ by 2 - 1 = 1,
    // which is the touch from inside.
    EXPECT_TRUE(FindCircleCircle(unit, {{3, 0}, 2}, pair));
    EXPECT_EQ(pair.quantity, 1);
    EXPECT_EQ(pair.point0, Vector2(1, 0));
    EXPECT_TRUE(FindCircleCircle({{0, 0}, 1}, {{1, 0}, 2}, pair));
    EXPECT_EQ(pair.quantity, 1);
    EXPECT_EQ(pair.point0, Vector2(-1, 0));  // Touching from inside, beyond the first centre.

    RandomShapes shapes(15);
    for (int trial = 0; trial < Trials; ++trial) {
        const Circle2 a = shapes.MakeBall<Vector2>(), b = shapes.MakeBall<Vector2>();
        if (!FindCircleCircle(a, b, pair)) continue;
        for (const Vector2 point : {pair.point0, pair.point1}) {
            if (&point == &pair.point1 && pair.quantity < 2) break;
            EXPECT_NEAR((point - a.center).Magnitude(), a.radius, 1e-3f);
            EXPECT_NEAR((point - b.center).Magnitude(), b.radius, 1e-3f);
        }
    }
}

// Triangles and polygons --------------------------------------------------------------------------------------------

/// How far a point lies inside a counter-clockwise triangle.
float TriangleDepth(Vector2 point, const Triangle2& triangle) {
    // Takes the least signed distance to the three edge lines. In the triangle (0, 0), (2, 0), (0,
    // 2) the point (0.5, 0.5) has distances 0.5, 0.71 and 0.5, so its depth is 0.5. Clockwise
    // corners would flip the signs, and an edge of no length would divide by zero. Outside a
    // corner the value understates the true distance: (-1, -1) gives -1 although the corner is
    // 1.41 away.
    const auto v = triangle.GetVertices();
    float depth = Math::Infinity;
    for (int i = 0; i < 3; ++i) {
        const Vector2 edge = v[(i + 1) % 3] - v[i];
        depth = std::min(depth, DotPerp(edge, point - v[i]) / edge.Magnitude());
    }
    return depth;
}

template <class Component, class Record>
void CheckAgainstTriangle(const Component& component, const Triangle2& triangle,
                          bool (*find)(const Component&, const Triangle2&, Record&),
                          bool (*test)(const Component&, const Triangle2&, IntersectionType*)) {
    Record result;
    const bool found = find(component, triangle, result);
    IntersectionType type;
    // Here the test also reports a type, and both its answer and its type must match the find in
    // every trial, even where sampling is unsure.
    EXPECT_EQ(test(component, triangle, &type), found);
    EXPECT_EQ(type, result.type);
    const Sampled sampled = SampleComponent<Vector2>(component, [&](Vector2 p) { return TriangleDepth(p, triangle); });
    if (sampled != Sampled::Unsure) {
        EXPECT_EQ(found, sampled == Sampled::Somewhere);
    }
    testing::ExpectFoundWithin<Vector2>(component, result, found,
                                        [&](Vector2 p) { return TriangleDepth(p, triangle); });
}

TEST(Intersection2Triangles, ComponentsMatchSampling) {
    RandomShapes shapes(16);
    for (int trial = 0; trial < Trials; ++trial) {
        const Triangle2 triangle = shapes.MakeTriangle2();
        CheckAgainstTriangle(shapes.MakeLine2(), triangle, FindLineTriangle, TestLineTriangle);
        CheckAgainstTriangle(shapes.MakeRay<Vector2>(), triangle, FindRayTriangle, TestRayTriangle);
        CheckAgainstTriangle(shapes.MakeSegment<Vector2>(), triangle, FindSegmentTriangle, TestSegmentTriangle);
    }
}

TEST(Intersection2Triangles, ComponentsAtCornersAndEdges) {
    const Triangle2 triangle({0, 0}, {2, 0}, {0, 2});
    Line2Triangle2Intersection result;
    EXPECT_TRUE(FindLineTriangle(Line2({-1, 1}, Vector2(1, -1).Normalized()), triangle, result));
    EXPECT_EQ(result.type, Point);  // Through the corner at the origin only.
    EXPECT_NEAR(result.point0.x, 0, 1e-6);
    EXPECT_TRUE(FindLineTriangle(Line2({-1, 0}, {1, 0}), triangle, result));
    EXPECT_EQ(result.type, Segment);
    EXPECT_EQ(result.point0, Vector2(0, 0));
    EXPECT_EQ(result.point1, Vector2(2, 0));
    Segment2Triangle2Intersection segment;
    EXPECT_TRUE(FindSegmentTriangle(Segment2({0.2f, 0.2f}, {0.5f, 0.5f}), triangle, segment));
    EXPECT_EQ(segment.type, Segment);
    EXPECT_NEAR(segment.point0.x, 0.2f, 1e-6);
    EXPECT_NEAR(segment.point1.x, 0.5f, 1e-6);
}

// A segment whose ends coincide meets a triangle of either winding where the triangle holds its point.
TEST(Intersection2Triangles, SegmentsOfNoLengthMeetWhereTheTriangleHoldsTheirPoint) {
    // The same triangle is given counter-clockwise and then clockwise. The four points lie inside
    // it, on an edge, on a corner and outside, so a result that depended on the winding or left
    // out the boundary would fail.
    for (const Triangle2& triangle : {Triangle2({0, 0}, {2, 0}, {0, 2}), Triangle2({0, 0}, {0, 2}, {2, 0})}) {
        for (const auto& [at, held] : {std::pair{Vector2(0.5f, 0.5f), true}, std::pair{Vector2(1, 0), true},
                                       std::pair{Vector2(0, 0), true}, std::pair{Vector2(2, 2), false}}) {
            Segment2Triangle2Intersection result;
            EXPECT_EQ(FindSegmentTriangle(Segment2(at, at), triangle, result), held) << at.x << ", " << at.y;
            EXPECT_EQ(result.type, held ? Point : Empty);
            EXPECT_EQ(result.quantity, held ? 1 : 0);
            EXPECT_EQ(result.point0, held ? at : Vector2());
            EXPECT_EQ(TestSegmentTriangle(Segment2(at, at), triangle), held);
        }
    }
}

float Area(const Triangle2Triangle2Intersection& polygon) {
    // Sums the cross products of neighbouring corners, which gives twice the area, positive when
    // they run counter-clockwise. Comparing the result with a positive area therefore checks the
    // order of the corners too. For (0.1, 0.1), (0.5, 0.1), (0.1, 0.5) the terms are -0.04, 0.24
    // and -0.04, so the area is 0.16 / 2 = 0.08. With no corners the loop does not run and the
    // result is 0.
    float twice = 0;
    for (int i = 0; i < polygon.quantity; ++i) {
        twice += DotPerp(polygon.GetPoint(i), polygon.GetPoint((i + 1) % polygon.quantity));
    }
    return twice / 2;
}

TEST(Intersection2Triangles, OverlapsMatchSampledArea) {
    RandomShapes shapes(17);
    for (int trial = 0; trial < 150; ++trial) {
        const Triangle2 a = shapes.MakeTriangle2(), b = shapes.MakeTriangle2();
        Triangle2Triangle2Intersection overlap;
        const bool found = FindTriangleTriangle(a, b, overlap);
        // Grid sampling of the square that holds both.
        constexpr int Steps = 200;
        int inBoth = 0, nearBoth = 0;
        for (int i = 0; i < Steps; ++i) {
            for (int j = 0; j < Steps; ++j) {
                // Samples the centres of cells 8 / 200 = 0.04 wide over the square from -4 to 4,
                // the first at -3.98. Each centre stands for an area of 64 / 40000 = 0.0016, which
                // turns the count into an area below.
                const Vector2 p(-4 + 8.0f * (i + 0.5f) / Steps, -4 + 8.0f * (j + 0.5f) / Steps);
                const float depth = std::min(TriangleDepth(p, a), TriangleDepth(p, b));
                inBoth += depth > 0;
                // No point of the square is further than half a cell's diagonal, about 0.028, from
                // a centre. If the triangles share a point there, some centre has a depth above
                // -0.05, so a count of zero proves that they are apart. Centres near both but
                // inside neither leave the case undecided.
                nearBoth += depth > -0.05f;
            }
        }
        const float cell = 64.0f / (Steps * Steps);
        if (inBoth > 0) {
            EXPECT_TRUE(found);
        }
        if (nearBoth == 0) {
            EXPECT_FALSE(found);
        }
        if (inBoth > 0 || nearBoth == 0) {
            EXPECT_EQ(TestTriangleTriangle(a, b), found);
        }
        if (overlap.type == Polygon) {
            EXPECT_GE(overlap.quantity, 3);
            // Clipping a triangle by one edge of the other adds at most one corner, so three edges
            // give at most 3 + 3 = 6.
            EXPECT_LE(overlap.quantity, 6);
            // The allowance has a fixed part for slivers that the grid measures poorly and a part
            // that grows with the area. For 1000 cells the area is 1.6 and the allowance 0.05 +
            // 0.032 = 0.082.
            EXPECT_NEAR(Area(overlap), inBoth * cell, 0.05f + 0.02f * inBoth * cell);
            for (int i = 0; i < overlap.quantity; ++i) {
                EXPECT_GT(TriangleDepth(overlap.GetPoint(i), a), -1e-3f);
                EXPECT_GT(TriangleDepth(overlap.GetPoint(i), b), -1e-3f);
            }
        }
    }
}

TEST(Intersection2Triangles, TouchingTriangles) {
    const Triangle2 lower({0, 0}, {2, 0}, {0, 2});
    Triangle2Triangle2Intersection result;
    // Sharing the edge from (2, 0) to (0, 2), on its other side.
    EXPECT_TRUE(FindTriangleTriangle(lower, {{2, 0}, {2, 2}, {0, 2}}, result));
    EXPECT_EQ(result.type, Segment);
    EXPECT_EQ(result.quantity, 2);
    EXPECT_TRUE(TestTriangleTriangle(lower, {{2, 0}, {2, 2}, {0, 2}}));
    EXPECT_TRUE(FindTriangleTriangle(lower, {{2, 0}, {3, 0}, {3, 1}}, result));
    EXPECT_EQ(result.type, Point);
    EXPECT_NEAR(result.GetPoint(0).x, 2, 1e-5);
    // The second inside the first.
    const Triangle2 small({0.1f, 0.1f}, {0.5f, 0.1f}, {0.1f, 0.5f});
    EXPECT_TRUE(FindTriangleTriangle(lower, small, result));
    EXPECT_EQ(result.type, Polygon);
    EXPECT_EQ(result.quantity, 3);
    EXPECT_NEAR(Area(result), 0.08f, 1e-5);
    EXPECT_FALSE(FindTriangleTriangle(lower, {{3, 3}, {4, 3}, {3, 4}}, result));
    EXPECT_EQ(result.quantity, 0);
}

// A triangle with no area is the stretch between its furthest corners, whichever of the two it is.
TEST(Intersection2Triangles, TrianglesWithNoAreaMeetAsTheirStretch) {
    const Triangle2 wide({0, -1}, {3, -1}, {1, 3});  // Crosses the x axis from 0.25 to 2.5.
    Triangle2Triangle2Intersection result;
    for (const bool first : {true, false}) {
        const Triangle2 flat({0, 0}, {1, 0}, {2, 0});
        EXPECT_TRUE(first ? FindTriangleTriangle(flat, wide, result) : FindTriangleTriangle(wide, flat, result));
        EXPECT_EQ(result.type, Segment);
        EXPECT_EQ(result.quantity, 2);
        // The flat triangle covers x from 0 to 2 and the wide one crosses the axis from 0.25 to
        // 2.5, which leaves 0.25 to 2. Taking the lesser and greater x keeps the check independent
        // of the order in which the two ends are reported.
        EXPECT_NEAR(std::min(result.GetPoint(0).x, result.GetPoint(1).x), 0.25f, 1e-5f);
        EXPECT_NEAR(std::max(result.GetPoint(0).x, result.GetPoint(1).x), 2, 1e-5f);

        const Triangle2 dot({1, 1}, {1, 1}, {1, 1});
        EXPECT_TRUE(first ? FindTriangleTriangle(dot, wide, result) : FindTriangleTriangle(wide, dot, result));
        EXPECT_EQ(result.type, Point);
        EXPECT_EQ(result.GetPoint(0), Vector2(1, 1));
        const Triangle2 away({5, 5}, {5, 5}, {6, 6});
        EXPECT_FALSE(first ? FindTriangleTriangle(away, wide, result) : FindTriangleTriangle(wide, away, result));
        EXPECT_EQ(result.quantity, 0);
    }
    // Both triangles are flat, and their middle corner (1, 1) is listed last in one and second in
    // the other. Taking the first two corners, or the first and last, as the stretch would be
    // wrong for one of them.
    EXPECT_TRUE(FindTriangleTriangle({{0, 0}, {2, 2}, {1, 1}}, {{0, 2}, {1, 1}, {2, 0}}, result));
    EXPECT_EQ(result.type, Point);
    EXPECT_EQ(result.GetPoint(0), Vector2(1, 1));
    // Two on one line, apart along it, which no side of either can tell.
    EXPECT_FALSE(FindTriangleTriangle({{0, 0}, {1, 0}, {2, 0}}, {{5, 0}, {6, 0}, {7, 0}}, result));
    EXPECT_FALSE(TestTriangleTriangle({{0, 0}, {1, 0}, {2, 0}}, {{5, 0}, {6, 0}, {7, 0}}));
    EXPECT_TRUE(TestTriangleTriangle({{0, 0}, {1, 0}, {2, 0}}, {{2, 0}, {6, 0}, {7, 0}}));
}

float ConvexDepth(Vector2 point, const std::vector<Vector2>& outline) {
    // The same measure as TriangleDepth for any number of corners, with the same need for
    // counter-clockwise order and no repeated neighbours. An empty outline gives infinity, so
    // every point counts as deep inside it.
    float depth = Math::Infinity;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i];
        depth = std::min(depth, DotPerp(edge, point - outline[i]) / edge.Magnitude());
    }
    return depth;
}

TEST(Intersection2Polygons, ConvexClippingMatchesSampling) {
    RandomShapes shapes(18);
    for (int trial = 0; trial < Trials; ++trial) {
        const std::vector<Vector2> outline = shapes.MakeConvexOutline();
        const Polygon2 polygon(outline);
        const auto depth = [&](Vector2 p) { return ConvexDepth(p, outline); };
        const Line2 line = shapes.MakeLine2();
        const Ray2 ray = shapes.MakeRay<Vector2>();
        const Segment2 segment = shapes.MakeSegment<Vector2>();
        ParametricIntersection<Vector2> results[3];
        const bool found[] = {FindLineConvexPolygon(line, polygon, results[0]),
                              FindRayConvexPolygon(ray, polygon, results[1]),
                              FindSegmentConvexPolygon(segment, polygon, results[2])};
        const Sampled sampled[] = {SampleComponent<Vector2>(line, depth), SampleComponent<Vector2>(ray, depth),
                                   SampleComponent<Vector2>(segment, depth)};
        // The arrays of results, answers, samples and components share one order: line, ray,
        // segment. The loop pairs them by index alone, so a change to one array has to be made in
        // the others.
        const LinearComponent2 components[] = {line, ray, segment};
        for (int k = 0; k < 3; ++k) {
            if (sampled[k] != Sampled::Unsure) {
                EXPECT_EQ(found[k], sampled[k] == Sampled::Somewhere) << k;
            }
            SCOPED_TRACE(k);
            testing::ExpectFoundWithin(components[k], results[k], found[k], depth);
        }
        EXPECT_EQ(TestSegmentConvexPolygon(segment, polygon), found[2]);
        if (results[2].quantity == 2) {
            EXPECT_GE(results[2].parameter0, 0);  // Along the segment from p0 at 0 to p1 at 1.
            EXPECT_LE(results[2].parameter1, 1);
        }

        // The outline tests and the nearest edge.
        const Sampled crossesOutline = SampleComponent<Vector2>(ray, [&](Vector2 p) { return -depth(p); });
        if (sampled[1] == Sampled::Somewhere && crossesOutline == Sampled::Somewhere) {
            EXPECT_TRUE(TestRayPolygon(ray, polygon));
        }
        Ray2Polygon2NearestIntersection nearest;
        EXPECT_EQ(FindRayPolygonNearest(ray, polygon, nearest), TestRayPolygon(ray, polygon));
        // Finds the nearest hit the slow way, by trying the ray on each edge and keeping the least
        // parameter. If no edge is hit this stays infinite, so a nearest hit reported without one
        // fails the comparison below.
        float closest = Math::Infinity;
        for (const Edge2& edge : polygon.Edges()) {
            Ray2Segment2Intersection hit;
            if (FindRaySegment(ray, Segment2(edge.point0, edge.point1), hit))
                closest = std::min(closest, hit.parameter0);
        }
        if (nearest.type != Empty) {
            EXPECT_NEAR(nearest.parameter0, closest, 1e-4f);
        }

        const Polygon2 other(shapes.MakeConvexOutline());
        const std::vector<Vector2> otherOutline = other.Vertices();
        bool overlapSampled = false, nearSampled = false;
        // Stops after the first row with a point inside both, because the overlap is then certain.
        // Stopping early cannot spoil the other flag, since a depth above 0 is also above -0.15.
        // Samples are 0.14 apart, so a point between them is within 0.1 of one, which the 0.15
        // covers.
        for (int i = 0; i < 100 && !overlapSampled; ++i) {
            for (int j = 0; j < 100; ++j) {
                const Vector2 p(-7 + 14.0f * i / 100, -7 + 14.0f * j / 100);
                const float both = std::min(depth(p), ConvexDepth(p, otherOutline));
                overlapSampled |= both > 0;
                nearSampled |= both > -0.15f;
            }
        }
        if (overlapSampled) {
            EXPECT_TRUE(TestConvexPolygonConvexPolygon(polygon, other));
        }
        if (!nearSampled) {
            EXPECT_FALSE(TestConvexPolygonConvexPolygon(polygon, other));
        }
    }
}

TEST(Intersection2Polygons, RaysAtCornersAndAlongEdges) {
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Polygon2 polygon(square);
    Ray2Polygon2NearestIntersection nearest;
    EXPECT_TRUE(FindRayPolygonNearest({{-1, -1}, Vector2(1, 1).Normalized()}, polygon, nearest));
    EXPECT_EQ(nearest.type, Point);
    EXPECT_NEAR(nearest.point0.x, 0, 1e-6);
    // The left edge is met at (0, 0) too, at the same distance 1 as the start of the bottom edge.
    // The stretch along the bottom has to win over that single point.
    EXPECT_TRUE(FindRayPolygonNearest({{-1, 0}, {1, 0}}, polygon, nearest));
    EXPECT_EQ(nearest.type, Segment);  // Along the bottom edge.
    EXPECT_EQ(nearest.point1, Vector2(1, 0));

    Segment2Polygon2Intersection clipped;
    EXPECT_TRUE(FindSegmentConvexPolygon(Segment2({0.2f, 0.5f}, {0.8f, 0.5f}), polygon, clipped));
    EXPECT_EQ(clipped.type, Segment);
    // A segment wholly inside is not cut by any edge, so its parameters stay exactly 0 and 1 and
    // can be compared without a tolerance.
    EXPECT_EQ(clipped.parameter0, 0);
    EXPECT_EQ(clipped.parameter1, 1);
    EXPECT_TRUE(FindSegmentConvexPolygon(Segment2({1, 1}, {2, 2}), polygon, clipped));
    EXPECT_EQ(clipped.type, Point);
    EXPECT_TRUE(FindSegmentConvexPolygon(Segment2({0.5f, 0.5f}, {0.5f, 0.5f}), polygon, clipped));
    EXPECT_EQ(clipped.type, Point);  // A segment whose ends coincide, inside.
    EXPECT_EQ(clipped.quantity, 1);
    EXPECT_EQ(clipped.point0, Vector2(0.5f, 0.5f));
    EXPECT_EQ(clipped.point1, Vector2());
    EXPECT_FALSE(FindSegmentConvexPolygon(Segment2({2, 0.5f}, {2, 0.5f}), polygon, clipped));
    // The triangle shares just the corner (1, 1) with the square, which counts as meeting. Moving
    // that corner to x = 1.1 leaves a gap between the square's right side and the triangle.
    EXPECT_TRUE(TestConvexPolygonConvexPolygon(polygon, Polygon2(std::vector<Vector2>{{1, 1}, {2, 1}, {2, 2}})));
    EXPECT_FALSE(TestConvexPolygonConvexPolygon(polygon, Polygon2(std::vector<Vector2>{{1.1f, 1}, {2, 1}, {2, 2}})));
}

TEST(Intersection2, DegenerateInputEnds) {
    const Segment2 point({1, 1}, {1, 1});
    const Ray2 still{{0, 0}, {0, 0}};
    const Triangle2 flat({0, 0}, {1, 1}, {2, 2});
    const Polygon2 none(std::vector<Vector2>{});
    const Polygon2 single(std::vector<Vector2>{{0, 0}});
    Segment2Segment2Intersection segments;
    FindSegmentSegment(point, point, segments);
    EXPECT_EQ(segments.type, Point);  // Coinciding points.
    Ray2Ray2Intersection rays;
    // Two rays without a direction have no answer worth fixing, so nothing is checked beyond the
    // call returning. The flat triangle against itself below is held only to the limit of 6
    // corners.
    FindRayRay(still, still, rays);
    Ray2Triangle2Intersection onFlat;
    // The flat triangle is the stretch from (0, 0) to (2, 2), and the ray along the x axis meets
    // it at its lower end.
    EXPECT_TRUE(FindRayTriangle({{-1, 0}, {1, 0}}, flat, onFlat));
    EXPECT_EQ(onFlat.point0, Vector2(0, 0));
    Triangle2Triangle2Intersection flats;
    FindTriangleTriangle(flat, flat, flats);
    EXPECT_LE(flats.quantity, 6);
    Ray2Polygon2NearestIntersection nearest;
    EXPECT_FALSE(FindRayPolygonNearest(still, none, nearest));
    EXPECT_TRUE(TestRayPolygon({{0, 0}, {1, 0}}, single));  // From its only corner.
    EXPECT_FALSE(TestLinePolygon(Line2({0, 0}, {1, 0}), none));
    Line2Polygon2Intersection whole;
    EXPECT_TRUE(FindLineConvexPolygon(Line2({0, 0}, {1, 0}), none, whole));  // No edge bounds the line.
    // A successful result can thus hold infinite coordinates, which a caller that may pass an
    // empty polygon has to expect.
    EXPECT_EQ(whole.point0.x, -Math::Infinity);
    Segment2Circle2Intersection onCircle;
    EXPECT_FALSE(FindSegmentCircle(point, {{0, 0}, 0}, onCircle));
    Circle2Circle2Intersection circles;
    EXPECT_FALSE(FindCircleCircle({{0, 0}, 0}, {{1, 0}, 0}, circles));
}

}  // namespace
}  // namespace undercut::geometry
