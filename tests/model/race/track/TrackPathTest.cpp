/*
 * Checks the path geometry from the bottom up: the spline, the corners found on a closed path, the
 * projection of a position onto a sampled line, editing, and the lookups a path point offers. Many
 * inputs are circles from PointsOnCircle, whose length, curvature and centre are known in advance.
 * The projection is also compared with a plain walk written in the test, so both must agree on
 * where the search stops.
 */
#include "model/race/track/TrackPath.h"
#include "model/race/track/TrackPathPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

#include "geometry/curves/CatmullRomSpline.h"
#include "model/race/track/TrackPathEditContext.h"
#include "model/race/track/TrackPathUtility.h"

namespace undercut {
namespace {

std::vector<Vector3> PointsOnCircle(float radius, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        // Starts on the x axis and turns towards z. The last point stops one step short of the
        // first, so a closed curve gets no double point at the seam.
        const float angle = Math::TwoPi * static_cast<float>(i) / static_cast<float>(count);
        points.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
    }
    return points;
}

TEST(PathSplineTest, MeasuresACircle) {
    geometry::CatmullRomSpline spline = geometry::CatmullRomSpline::Create(PointsOnCircle(100, 64), true);
    // Positions by distance are available only after Resample; before it the call throws.
    EXPECT_ANY_THROW(spline.GetPositionAtDistance(1));
    const float length = spline.Resample(200);
    EXPECT_NEAR(length, Math::TwoPi * 100, 0.05f);
    EXPECT_LT(Vector3::Distance(spline.GetPositionAtDistance(length / 4), {0, 0, 100}), 0.02f);
    // Curvature is one over the radius: 1 / 100.
    EXPECT_NEAR(spline.GetCurvatureAtDistance(33), 0.01f, 2e-4f);
    EXPECT_LT(Vector3::Distance(spline.GetFrame(0).normal, -Vector3::Right), 0.01f);
    EXPECT_EQ(spline.GetParameterAtLength(length + 1), 1);
}

TEST(PathSplineTest, EditsGiveTheSameCurveAsBuildingAfresh) {
    for (const bool closed : {false, true}) {
        for (const int count : {3, 7}) {
            std::vector<Vector3> points = PointsOnCircle(50, count);
            geometry::CatmullRomSpline edited = geometry::CatmullRomSpline::Create(points, !closed);
            // The spline was created with the opposite closure, so SetClosure has to change the
            // curve before its points are edited.
            edited.SetClosure(closed);
            edited.RemoveAt(0);
            edited.InsertAfter(0, {1, 2, 3});
            points.erase(points.begin());
            points.insert(points.begin() + 1, {1, 2, 3});
            EXPECT_FLOAT_EQ(edited.GetTotalLength(),
                            geometry::CatmullRomSpline::Create(points, closed).GetTotalLength());
        }
    }
}

TEST(TrackPathTest, AGentleLoopLowersTheThresholdUntilItHasCorners) {
    const TrackPath path(PathKind::Closed, PointsOnCircle(600, 90));
    EXPECT_GE(path.corners.size(), 4u);
    EXPECT_EQ(path.corners[0].speedClass, CornerSpeedClass::High);
    EXPECT_FALSE(path.corners[0].turnsRight);
    // The loop bends one way throughout, so the shorter line is the inner one; here that is line
    // A, on the left.
    EXPECT_LT(path.lineA.length, path.lineB.length);
}

// Loops that no track file makes: one that stays in place, and one that runs out and back along a line.
TEST(TrackPathTest, ACornerThatDoesNotTurnIsTheWidestOfItsClass) {
    for (const std::vector<Vector3>& loop :
         {std::vector<Vector3>(4, {5, 0, 5}), std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}}) {
        const TrackPath path(PathKind::Closed, loop);
        ASSERT_FALSE(path.corners.empty());
        for (const TrackCorner& corner : path.corners) {
            // A zero angle or a zero length must not leak into these values as infinity or NaN.
            EXPECT_TRUE(std::isfinite(corner.size) && std::isfinite(corner.classFraction)) << corner.index;
            if (corner.angle > 0) continue;
            EXPECT_EQ(corner.speedClass, CornerSpeedClass::High);
            EXPECT_EQ(corner.classFraction, 1);
        }
    }
}

TEST(TrackPathTest, ProjectionFollowsACarRoundTheLapWithOrWithoutItsHint) {
    const TrackPath path(PathKind::Closed, PointsOnCircle(100, 30));
    const int lastSample = static_cast<int>(path.lineA.samples.size()) - 1;  // The same place as the first.
    int hint = PathProjection::Unset;
    for (const TrackPathPoint& point : path.points) {
        // The last point's samples run up to the seam of the loop.
        const int end = point.lineAEnd < point.lineAStart ? lastSample : point.lineAEnd;
        for (int i = point.lineAStart; i < end; i += 3) {
            const PathProjection& sample = path.lineA.samples[i];
            // A shift straight to the side keeps sample i the nearest one, so the projection must
            // return exactly i.
            const Vector3 car = sample.position + sample.right * 3;
            hint = path.lineA.Project(point.lineAStart, point.lineAEnd, hint, car).index;
            const PathProjection fresh =
                path.lineA.Project(point.lineAStart, point.lineAEnd, PathProjection::Unset, car);
            ASSERT_EQ(hint, i);
            ASSERT_EQ(fresh.index, i);
            ASSERT_LT(Vector3::Distance(fresh.position, sample.position), 0.1f);
        }
    }
}

/// The walk as it reads: sample by sample from `from`, while each sample is nearer than the last.
int WalkSampleBySample(const SampledLine& line, int from, int to, Vector3 position) {
    const int count = static_cast<int>(line.samples.size());
    // On a closed line the walk may run past the end of its stretch, up to ten samples on; on an
    // open one `to` itself is not looked at.
    const int stop = line.kind == PathKind::Closed ? to + 10 : to;
    auto squared = [&](int i) { return (position - line.samples[i].position).SqrMagnitude(); };
    int best = from;
    // The loop starts one past `from` and ends on equality, so an empty stretch would step over
    // its stop.
    if (stop == from) return best;
    for (int i = TrackPathUtility::StepIndex(from + 1, count, line.kind); i != stop;
         i = TrackPathUtility::StepIndex(i + 1, count, line.kind)) {
        // An equal distance ends the walk too, so of two equally near samples the earlier one
        // wins.
        if (!(squared(i) < squared(best))) break;
        best = i;
    }
    return best;
}

TEST(TrackPathTest, ProjectionStopsAtTheFirstSampleThatIsNoNearer) {
    // A wavy line seen from well off to the side gets nearer and further again within a stretch, so the walk ends at
    // every place of a block, and the stretches run over the end of the line.
    std::vector<Vector3> wavy;
    for (int i = 0; i < 40; ++i) {
        const float angle = Math::TwoPi * static_cast<float>(i) / 40;
        const float radius = 100 + 15 * std::sin(5 * angle);
        wavy.emplace_back(radius * std::cos(angle), 2 * std::sin(3 * angle), radius * std::sin(angle));
    }
    for (const PathKind kind : {PathKind::Closed, PathKind::Open}) {
        const SampledLine line(wavy, kind, 301);
        const int count = static_cast<int>(line.samples.size());
        for (int from = 0; from < count; from += 7) {
            for (const int length : {0, 1, 3, 4, 5, 9, 30}) {
                // A closed stretch wraps, so `to` can be smaller than `from`: with 301 samples,
                // 294 + 30 becomes 23. An open one is cut off at the last sample.
                const int to = kind == PathKind::Closed ? (from + length) % count : std::min(from + length, count - 1);
                for (const float side : {-40.0f, -6.0f, 0.0f, 2.5f, 25.0f}) {
                    const PathProjection& sample = line.samples[(from + length / 2) % count];
                    // The shift along the tangent takes the position off the line straight across
                    // the sample: 25 to the side goes with about 3.6 forward.
                    const Vector3 position = sample.position + sample.right * side + sample.tangent * (side / 7);
                    ASSERT_EQ(line.Project(from, to, PathProjection::Unset, position).index,
                              WalkSampleBySample(line, from, to, position))
                        << "from " << from << " to " << to << " at " << side;
                }
            }
        }
    }
}

TEST(TrackPathTest, EditingKeepsALoopsStartAndRebuildsItsCurves) {
    const std::vector<Vector3> square = PointsOnCircle(100, 4);
    TrackPath path(PathKind::Closed, square);
    TrackPathEditContext editor(path);
    editor.Reverse();
    EXPECT_EQ(path.centreCurve.controlPoints, (std::vector{square[0], square[3], square[2], square[1]}));
    EXPECT_EQ(path.centreCurve.samples.size(), 129u);

    editor.SelectFirst();
    editor.InsertAfter();
    editor.MakeStart();
    // InsertAfter put a point midway between the first point and its neighbour, which is square[3]
    // after the reversal, and MakeStart moved the loop's start there.
    EXPECT_EQ(path.centreCurve.samples.front(), (square[0] + square[3]) / 2);
    // The loop has five control points by now, so 6 lies past even the place after the last.
    EXPECT_THROW(path.centreCurve.InsertControlPoint(6, {}), std::out_of_range);
}

TEST(TrackPathTest, APointKnowsTheCornerAndTheStraightItLiesIn) {
    // The points below keep pointers to this corner and the straight after it, so both must
    // outlive the cases.
    const TrackCorner corner{.size = 80};
    const TrackStraight straight{.startIndex = 4};
    const struct {
        TrackPathPoint point;
        float cornerValue;
        bool longStraightAhead, withinLongStraight;
    } cases[] = {
        {{.index = 2, .corner = &corner, .straightRemaining = 0}, 80, false, false},
        {{.index = 4, .straight = &straight, .straightRemaining = 400}, 0, true, false},
        {{.index = 5, .straight = &straight, .straightRemaining = 370}, 0, true, true},
        {{.index = 9, .straight = &straight, .straightRemaining = 100}, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point.index);
        EXPECT_EQ(c.point.GetCornerValue(), c.cornerValue);
        EXPECT_EQ(c.point.HasLongStraightAhead(), c.longStraightAhead);
        // The first point of the straight, index 4, is not within it yet, though a long straight
        // lies ahead; index 5 is.
        EXPECT_EQ(c.point.IsWithinLongStraight(), c.withinLongStraight);
    }
}

TEST(TrackPathTest, ALineOfTooFewSamplesOrPointsIsRefusedAndStopsTheBuildAfterLineA) {
    const std::vector<Vector3> circle = PointsOnCircle(100, 12);
    EXPECT_THROW(SampledLine(circle, PathKind::Open, 1), std::invalid_argument);
    EXPECT_THROW(SampledLine(std::span(circle).first(1), PathKind::Closed, 8), std::invalid_argument);

    TrackPath path;
    path.currentCurve = TrackPath::Curve::Racing;
    // Only the racing curve gets points, so Build can make line A and then throws on a line
    // without enough of them.
    path.GetCurrentCurve().controlPoints = circle;
    path.RebuildCurve();
    EXPECT_THROW(path.Build(true), std::invalid_argument);
    // A failed build is not rolled back: line A stays filled while the points stay empty.
    EXPECT_FALSE(path.lineA.samples.empty());
    EXPECT_TRUE(path.points.empty());
}

TEST(TrackPathTest, IndexesWrapRoundALoop) {
    // A negative multiple of the count must give 0, not the count itself.
    EXPECT_EQ(TrackPathUtility::WrapIndex(-10, 10), 0);
    // The window from 95 to 4 runs over the seam, so it holds 0.
    EXPECT_TRUE(TrackPathUtility::IsInWindow(95, 4, 0));
    EXPECT_TRUE(TrackPathUtility::IsAtOrAfter(98, 2, 100));
    EXPECT_FALSE(TrackPathUtility::IsAtOrAfter(2, 98, 100));
}

}  // namespace
}  // namespace undercut
