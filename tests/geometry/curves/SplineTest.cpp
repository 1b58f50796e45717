/*
 * Checks the two spline classes by comparing an edited curve with one built afresh from the same
 * points, and by reading polynomial coefficients whose values can be worked out by hand. The typed
 * suite runs one edit sequence on both classes, keeping a plain vector of points in step with the
 * spline as the reference. Later tests cover end conditions, arc length lookups, unknown closures
 * and the inputs that are refused with an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "geometry/curves/CatmullRomSpline.h"
#include "geometry/curves/NaturalCubicSpline.h"

namespace undercut::geometry {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// ASSERT_EQ leaves this helper at once when the point counts differ, so the loop does not index
// past the end of the shorter list. It does not stop the calling test, which goes on to its next
// edit.
void ExpectSameSegments(const PathSpline& edited, const PathSpline& fresh) {
    ASSERT_EQ(edited.GetPointCount(), fresh.GetPointCount());
    for (int i = 0; i < edited.GetSegmentCount(); ++i) {
        const PathSplinePoint &a = edited.GetPoints()[i], &b = fresh.GetPoints()[i];
        for (const auto& [x, y] : {std::pair{a.c0, b.c0}, {a.c1, b.c1}, {a.c2, b.c2}, {a.c3, b.c3}}) ExpectNear(x, y);
    }
}

const std::vector<Vector3> kPoints{{0, 0, 0}, {2, 1, 0}, {4, -1, 1}, {5, 2, 2}, {7, 0, -1}};

template <class Spline>
class EditedSplineTest : public testing::Test {};
using Splines = testing::Types<CatmullRomSpline, NaturalCubicSpline>;
TYPED_TEST_SUITE(EditedSplineTest, Splines);

// Every edit, open and closed, leaves the segments a spline built afresh through the same points would have.
TYPED_TEST(EditedSplineTest, EqualsAFreshlyBuiltSpline) {
    for (const bool closed : {false, true}) {
        std::vector<Vector3> points = kPoints;
        // The spline and the vector must get the same edits in the same order, since each later
        // comparison builds its reference from the vector.
        TypeParam spline = TypeParam::Create(points, closed);
        spline.SetPoint(2, {3, 3, 3});
        points[2] = {3, 3, 3};
        ExpectSameSegments(spline, TypeParam::Create(points, closed));
        spline.InsertAt(0, {-2, 0, 0});
        points.insert(points.begin(), {-2, 0, 0});
        ExpectSameSegments(spline, TypeParam::Create(points, closed));
        // The insertion at the front moved the point set to (3, 3, 3) from index 2 to index 3, so
        // this removes the point that was edited first.
        spline.RemoveAt(3);
        points.erase(points.begin() + 3);
        ExpectSameSegments(spline, TypeParam::Create(points, closed));
        spline.AddPoint({9, 9, 0});
        points.push_back({9, 9, 0});
        ExpectSameSegments(spline, TypeParam::Create(points, closed));
        // The vector stays as it is here. Only the flag passed to Create changes, so an open curve
        // gains its joining segment and a closed one loses it.
        spline.SetClosure(!closed);
        ExpectSameSegments(spline, TypeParam::Create(points, !closed));
        EXPECT_FLOAT_EQ(spline.GetTotalLength(), TypeParam::Create(points, !closed).GetTotalLength());
    }
}

// Removing node 0 of a closed three-node curve refits around node -1, the last; every index wraps.
TEST(CatmullRomSplineTest, RemovingTheFirstOfAClosedCurveWrapsAround) {
    std::vector<Vector3> points{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}};
    CatmullRomSpline spline = CatmullRomSpline::Create(points, true);
    spline.RemoveAt(0);
    points.erase(points.begin());
    ExpectSameSegments(spline, CatmullRomSpline::Create(points, true));
}

// With c0 at the origin, x(t) = t + 3t^2 - 2t^3, which gives 1 + 3 - 2 = 2 at t = 1. The slope is
// 1 at both ends, half of the chord of length 2.
TEST(CatmullRomSplineTest, TwoOpenNodesGiveTheChordCubic) {
    const CatmullRomSpline spline = CatmullRomSpline::Create(std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}}, false);
    const PathSplinePoint& segment = spline.GetPoints()[0];
    ExpectNear(segment.c1, {1, 0, 0});
    ExpectNear(segment.c2, {3, 0, 0});
    ExpectNear(segment.c3, {-2, 0, 0});
    ExpectNear(spline.GetPosition(1), {2, 0, 0});
}

TEST(NaturalCubicSplineTest, EvenPointsOnALineGiveAStraightLineAtConstantSpeed) {
    NaturalCubicSpline spline =
        NaturalCubicSpline::Create(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
    for (int i = 0; i < 2; ++i) {
        ExpectNear(spline.GetPoints()[i].c1, {1, 0, 0});
        ExpectNear(spline.GetPoints()[i].c2, {0, 0, 0});
        ExpectNear(spline.GetPoints()[i].c3, {0, 0, 0});
    }
    // The parameter runs from 0 to 1 over the whole curve, not per segment: a quarter of the
    // length 2 is 0.5, halfway along the first of two segments, and that is parameter 0.25.
    const float length = spline.GetTotalLength();
    EXPECT_NEAR(spline.GetParameterAtLength(length / 4), 0.25f, 1e-5f);
    // Seven steps over a length of 2 put no table entry at 0.5, so the lookup has to interpolate
    // between two entries.
    spline.Resample(7);
    EXPECT_NEAR(spline.GetPositionAtDistance(length / 4).x, 0.5f, 1e-4f);
}

TEST(NaturalCubicSplineTest, OpenEndsDoNotBend) {
    const NaturalCubicSpline spline = NaturalCubicSpline::Create(kPoints, false);
    ExpectNear(spline.GetPoints().front().GetSecondDerivative(0), {0, 0, 0});
    // Five open points make four segments, so index 3 is the last one and parameter 1 is its far
    // end.
    ExpectNear(spline.GetPoints()[3].GetSecondDerivative(1), {0, 0, 0});
}

TEST(NaturalCubicSplineTest, AClosedSquareIsSymmetric) {
    NaturalCubicSpline spline =
        NaturalCubicSpline::Create(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
    // The tangent at each corner is parallel to the diagonal between its neighbours.
    const Vector3 tangent = spline.GetPoints()[1].c1;
    // Node 1 is (1, 0, 0), between (0, 0, 0) and (1, 1, 0), so its tangent must point along (1, 1,
    // 0). The sign check that follows rules out a zero or reversed tangent.
    EXPECT_NEAR(tangent.x, tangent.y, 1e-5f);
    EXPECT_GT(tangent.x, 0);
    spline.UpdateLengths();
    for (const PathSplinePoint& segment : spline.GetPoints()) {
        EXPECT_NEAR(segment.length, spline.GetPoints()[0].length, 1e-5f);
    }
    // A closed curve's second derivative matches across the join at node 0.
    ExpectNear(spline.GetPoints()[3].GetSecondDerivative(1), spline.GetPoints()[0].GetSecondDerivative(0));
}

// A closure that neither solver knows counts as closed, but the segments stay as they were fitted.
TEST(NaturalCubicSplineTest, AnUnknownClosureKeepsTheSegments) {
    NaturalCubicSpline spline = NaturalCubicSpline::Create(kPoints, PathSpline::Open);
    const NaturalCubicSpline open = spline;
    spline.SetClosure(2);
    EXPECT_TRUE(spline.IsClosed());
    // Five points have five segments when closed and four when open. The loop below compares the
    // four that were fitted while the curve was open.
    EXPECT_EQ(spline.GetSegmentCount(), 5);
    spline.SetPoint(2, {9, 9, 9});
    for (int i = 0; i < 4; ++i) ExpectNear(spline.GetPoints()[i].c1, open.GetPoints()[i].c1);
}

// A table without steps is refused, and the queries go on reading the table that was built before.
TEST(PathSplineTest, ResamplingToNoStepsKeepsTheOldTable) {
    NaturalCubicSpline spline = NaturalCubicSpline::Create(kPoints, PathSpline::Open);
    const float length = spline.Resample(10);
    const Vector3 before = spline.GetPositionAtDistance(length / 3);
    EXPECT_THROW(spline.Resample(0), std::invalid_argument);
    EXPECT_THROW(spline.Resample(-3), std::invalid_argument);
    // A tolerance of 0 demands the very same position, so a table rebuilt even slightly
    // differently would fail.
    ExpectNear(spline.GetPositionAtDistance(length / 3), before, 0);
    // A lone point answers -1 even for 0 steps, so having no segments takes precedence over the
    // exception for a bad step count.
    EXPECT_EQ(NaturalCubicSpline::Create(std::vector<Vector3>{{1, 0, 0}}, PathSpline::Open).Resample(0), -1);
}

// A single point makes no segment, open or closed, so there is nothing to evaluate.
TEST(PathSplineTest, ASplineOfOnePointRefusesToBeEvaluated) {
    for (const int closure : {PathSpline::Open, PathSpline::Closed}) {
        const CatmullRomSpline spline = CatmullRomSpline::Create(std::vector<Vector3>{{1, 2, 3}}, closure);
        EXPECT_THROW(spline.GetPosition(0.5f), std::logic_error) << closure;
        EXPECT_THROW(spline.GetCurvature(1), std::logic_error) << closure;
    }
}

}  // namespace
}  // namespace undercut::geometry
