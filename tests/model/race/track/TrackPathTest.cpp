#include "model/race/track/TrackPath.h"
#include "model/race/track/TrackPathPoint.h"

#include <gtest/gtest.h>

#include "geometry/curves/CatmullRomSpline.h"
#include "model/race/track/TrackPathEditContext.h"
#include "model/race/track/TrackPathUtility.h"

namespace undercut {
namespace {

std::vector<Vector3> PointsOnCircle(float radius, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float angle = Math::TwoPi * static_cast<float>(i) / static_cast<float>(count);
        points.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
    }
    return points;
}

TEST(PathSplineTest, MeasuresACircle) {
    geometry::CatmullRomSpline spline = geometry::CatmullRomSpline::Create(PointsOnCircle(100, 64), true);
    EXPECT_ANY_THROW(spline.GetPositionAtDistance(1));
    const float length = spline.Resample(200);
    EXPECT_NEAR(length, Math::TwoPi * 100, 0.05f);
    EXPECT_LT(Vector3::Distance(spline.GetPositionAtDistance(length / 4), {0, 0, 100}), 0.02f);
    EXPECT_NEAR(spline.GetCurvatureAtDistance(33), 0.01f, 2e-4f);
    EXPECT_LT(Vector3::Distance(spline.GetFrame(0).normal, -Vector3::Right), 0.01f);
    EXPECT_EQ(spline.GetParameterAtLength(length + 1), 1);
}

TEST(PathSplineTest, EditsGiveTheSameCurveAsBuildingAfresh) {
    for (const bool closed : {false, true}) {
        for (const int count : {3, 7}) {
            std::vector<Vector3> points = PointsOnCircle(50, count);
            geometry::CatmullRomSpline edited = geometry::CatmullRomSpline::Create(points, !closed);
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
    EXPECT_LT(path.lineA.length, path.lineB.length);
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
    EXPECT_EQ(path.centreCurve.samples.front(), (square[0] + square[3]) / 2);
    EXPECT_THROW(path.centreCurve.InsertControlPoint(6, {}), std::out_of_range);
}

TEST(TrackPathTest, APointKnowsTheCornerAndTheStraightItLiesIn) {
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
        EXPECT_EQ(c.point.IsWithinLongStraight(), c.withinLongStraight);
    }
}

TEST(TrackPathTest, IndexesWrapRoundALoop) {
    EXPECT_EQ(TrackPathUtility::WrapIndex(-10, 10), 0);
    EXPECT_TRUE(TrackPathUtility::IsInWindow(95, 4, 0));
    EXPECT_TRUE(TrackPathUtility::IsAtOrAfter(98, 2, 100));
    EXPECT_FALSE(TrackPathUtility::IsAtOrAfter(2, 98, 100));
}

}  // namespace
}  // namespace undercut
