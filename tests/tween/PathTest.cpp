/*
 * Checks paths measured by arc length, along with the walkers, editing cursors and components that
 * use them. Most cases follow one route: points and settings go into a path, Rebuild turns them
 * into spans and distance tables, and a walker, cursor or follower reads the result. Settings made
 * after Rebuild must have no effect until the next one, and several cases rest on that order. The
 * component cases move only through World::Step, and their fixture empties the world after each
 * test. Many points lie on a straight line, so the expected distances can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/Gizmos.h"
#include "engine/scene/World.h"
#include "support/base/LogCapture.h"
#include "tween/paths/BezierPath.h"
#include "tween/paths/PathComponents.h"
#include "tween/paths/PathWalker.h"
#include "tween/paths/SplinePath.h"
#include "tween/paths/SplinePathCursor.h"

namespace undercut {
namespace {

// Compares by distance, and the strict less-than makes a NaN position fail to match.
MATCHER_P(Near, expected, "") {
    return Vector3::Distance(arg, expected) < 1e-3f;
}

// Settings go in before Rebuild, because a built path keeps the spline type and tables it was
// built with. A caller that changes something afterwards, such as the tension, has to call Rebuild
// again.
SplinePath MakeLine(std::vector<Vector3> points, PathWrapMode mode = PathWrapMode::Clamp,
                    SplineType type = SplineType::CatmullRom) {
    SplinePath path;
    path.SetWrapMode(mode);
    path.SetSplineType(type);
    for (Vector3 point : points) path.AddPoint(point);
    path.Rebuild();
    return path;
}

TEST(SplinePathTest, TwoPointsMakeOneStraightSpanOrALoopThereAndBack) {
    const SplinePath open = MakeLine({{0, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(open.GetSpanCount(), 1);
    EXPECT_THAT(open.PointAt(0, 0.5f), Near(Vector3{5, 0, 0}));
    EXPECT_NEAR(open.GetLength(), 10, 1e-4);
    // One successful Rebuild makes version 1. With too few points for a span the version stays at
    // 0, as SettingsKeepToTheirRanges shows.
    EXPECT_EQ(open.GetVersion(), 1);

    const SplinePath closed = MakeLine({{0, 0, 0}, {10, 0, 0}}, PathWrapMode::ClosedLoop);
    // The closed loop adds a span from the last point back to the first, so the length is 10 + 10
    // = 20.
    EXPECT_EQ(closed.GetSpanCount(), 2);
    EXPECT_NEAR(closed.GetLength(), 20, 1e-3);
}

TEST(SplinePathTest, HermiteTypesAgreeWithCatmullRomAtZeroTensionAndFlattenAtFull) {
    // The gaps grow from 1 to 3, so the Catmull-Rom tangents at the ends of span 1 differ: (3 - 0)
    // / 2 = 1.5 and (6 - 1) / 2 = 2.5. A type that weighed the neighbours differently would miss
    // the point.
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {6, 0, 0}};
    const SplinePath catmull = MakeLine(points);
    for (SplineType type : {SplineType::Cardinal, SplineType::KochanekBartels}) {
        const SplinePath hermite = MakeLine(points, PathWrapMode::Clamp, type);
        for (float u : {0.0f, 0.3f, 0.7f}) EXPECT_THAT(hermite.PointAt(1, u), Near(catmull.PointAt(1, u)));

        SplinePath taut = MakeLine(points, PathWrapMode::Clamp, type);
        taut.SetTension(1);
        // The tension enters the spans here; without this second Rebuild the tangent would still
        // be the one built by MakeLine.
        taut.Rebuild();
        // No tangents: the span eases in and out of its end points along the line.
        EXPECT_THAT(taut.TangentAt(1, 0), Near(Vector3{}));
    }
}

TEST(SplinePathTest, SettingsKeepToTheirRanges) {
    SplinePath path;
    // Values outside a range are pulled to its nearest end, not refused: bias 3 becomes 1, tension
    // -2 becomes -1 and 1 step becomes 8.
    path.SetBias(3);
    path.SetTension(-2);
    path.SetSteps(1);
    EXPECT_EQ(path.GetBias(), 1);
    EXPECT_EQ(path.GetTension(), -1);
    EXPECT_EQ(path.GetSteps(), 8);

    path.AddPoint({1, 2, 3});
    // One point makes no span, so this Rebuild does not raise the version.
    path.Rebuild();
    EXPECT_EQ(path.GetSpanCount(), 0);
    EXPECT_EQ(path.GetVersion(), 0);
    // With nothing built, a span query throws NullReference, while a bad index into the point list
    // throws std::out_of_range. The failed insert must leave the point count as it was.
    EXPECT_THROW(path.GetSpanLength(0), NullReference);
    EXPECT_THROW(path.InsertPoint(3, {}), std::out_of_range);
    EXPECT_EQ(path.GetPointCount(), 1);
}

TEST(SplinePathTest, FindsSpansAndSamplesFromStartToEnd) {
    const SplinePath path = MakeLine({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
    // A distance on a boundary belongs to the span that begins there. At the very end no further
    // span begins, so the last one, 2, is returned.
    EXPECT_EQ(path.FindSpan(path.GetLength()), 2);
    EXPECT_EQ(path.FindSpan(path.GetSpanStart(1)), 1);
    EXPECT_THROW(path.GetSpanStart(3), std::out_of_range);

    const std::vector<Vector3> samples = path.SamplePoints(16);
    // Neighbouring spans share their boundary sample: 3 spans of 16 steps give 3 * 16 + 1 = 49
    // points.
    ASSERT_EQ(samples.size(), 49u);
    EXPECT_THAT(samples.front(), Near(Vector3{0, 0, 0}));
    EXPECT_THAT(samples.back(), Near(Vector3{30, 0, 0}));
}

TEST(SplinePathTest, SampledTablesTurnDistanceIntoEvenProgress) {
    for (PathArcLengthMode mode : {PathArcLengthMode::SampledByParameter, PathArcLengthMode::SampledByDistance}) {
        SplinePath path;
        path.SetArcLengthMode(mode);
        path.SetSteps(32);
        for (Vector3 point : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{10, 0, 0}, Vector3{11, 0, 0}}) {
            path.AddPoint(point);
        }
        path.Rebuild();
        // The middle span speeds up and slows down by parameter; by distance the halfway point is halfway along.
        const float half = path.GetSpanLength(1) / 2;
        // Span 1 runs from x = 1 to x = 10, so its middle is at (1 + 10) / 2 = 5.5.
        EXPECT_NEAR(path.PositionAt(1, half).x, 5.5f, 0.1f) << static_cast<int>(mode);
    }
}

TEST(SplinePathTest, ItsTablesGoOnAsBuiltUntilTheNextRebuild) {
    using Mode = PathArcLengthMode;
    // Each row holds the mode to build with, then the steps and the mode set afterwards. The first
    // two rows keep the mode and set other steps; the remaining three change the mode as well.
    const std::tuple<Mode, int, Mode> cases[] = {{Mode::SampledByDistance, 16, Mode::SampledByDistance},
                                                 {Mode::SampledByDistance, 4, Mode::SampledByDistance},
                                                 {Mode::SampledByParameter, 8, Mode::SampledByDistance},
                                                 {Mode::SampledByDistance, 8, Mode::RawParameter},
                                                 {Mode::RawParameter, 8, Mode::SampledByDistance}};
    for (const auto& [builtMode, steps, laterMode] : cases) {
        SplinePath path;
        path.SetArcLengthMode(builtMode);
        for (Vector3 point : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{10, 0, 0}, Vector3{11, 0, 0}}) {
            path.AddPoint(point);
        }
        path.Rebuild();
        // Reads the path anew on each call, span length included, so one lambda serves before and
        // after the setters. A setter that touched the tables in use would shift the length or the
        // positions.
        const auto positions = [&path] {
            std::vector<Vector3> along;
            for (float share : {0.1f, 0.3f, 0.6f, 0.9f})
                along.push_back(path.PositionAt(1, share * path.GetSpanLength(1)));
            return along;
        };
        const std::vector<Vector3> built = positions();
        path.SetSteps(steps);
        path.SetArcLengthMode(laterMode);
        // Compared exactly and not within a tolerance, since the same tables must give the same
        // floats.
        EXPECT_EQ(positions(), built) << static_cast<int>(builtMode) << " " << steps << " "
                                      << static_cast<int>(laterMode);
    }
}

TEST(SplinePathTest, ItsSpansKeepTheirSplineTypeUntilTheNextRebuild) {
    SplinePath path = MakeLine({{0, 0, 0}, {1, 2, 0}, {4, 0, 0}, {6, 1, 0}});
    // Position and both derivatives are noted, because a type read live by just one of them would
    // put that one out of step with the others.
    const Vector3 point = path.PointAt(1, 0.3f), tangent = path.TangentAt(1, 1), bend = path.SecondDerivativeAt(1, 1);
    path.SetSplineType(SplineType::KochanekBartels);
    path.SetTension(0.5f);
    EXPECT_EQ(path.PointAt(1, 0.3f), point);
    EXPECT_EQ(path.TangentAt(1, 1), tangent);
    EXPECT_EQ(path.SecondDerivativeAt(1, 1), bend);
    path.Rebuild();
    // Now the new type and the tension of 0.5 take hold, so the point has to move by 1e-3 or more.
    EXPECT_THAT(path.PointAt(1, 0.3f), testing::Not(Near(point)));
}

TEST(SplinePathTest, CoincidentPointsGiveASpanOfNoLengthThatStaysPut) {
    for (PathArcLengthMode mode : {PathArcLengthMode::RawParameter, PathArcLengthMode::SampledByParameter,
                                   PathArcLengthMode::SampledByDistance}) {
        SplinePath path;
        path.SetArcLengthMode(mode);
        path.SetSplineType(SplineType::Cardinal);
        // Full tension removes the tangents. With tangents of (2 - 0) / 2 = 1 at the two equal
        // points, the curve would swing out and back between them and the span would have a
        // length.
        path.SetTension(1);
        for (Vector3 point : {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{2, 0, 0}, Vector3{4, 0, 0}}) {
            path.AddPoint(point);
        }
        path.Rebuild();
        ASSERT_EQ(path.GetSpanLength(1), 0);
        EXPECT_THAT(path.PositionAt(1, 0), Near(Vector3{2, 0, 0}));
        // This offset lies past the end of a span of length 0. Dividing by that length would give
        // no usable parameter, so the result has to stay at the one place the span has.
        EXPECT_THAT(path.PositionAt(1, 0.5f), Near(Vector3{2, 0, 0}));

        PathWalker walker = path.CreateWalker();
        // The walk crosses the empty span: 2 in span 0, nothing in span 1 and 1 in span 2, a
        // distance of 3 out of 4.
        walker.Advance(3);
        EXPECT_FALSE(std::isnan(walker.GetPosition().x));
        EXPECT_NEAR(walker.GetDistance(), 3, 1e-3);
    }
}

TEST(SplinePathTest, SecondDerivativeOfAPointIsZero) {
    const SplinePath path = MakeLine({{1, 1, 1}, {1, 1, 1}});
    for (float u : {0.0f, 0.5f, 1.0f}) EXPECT_THAT(path.SecondDerivativeAt(0, u), Near(Vector3{}));
}

// Three straight spans of 10 each.
SplinePath ThreeSpans(PathWrapMode mode) {
    // In Loop mode these points stay three spans with a total of 30, as the span back to the start
    // belongs to ClosedLoop. The walker cases count on that total.
    return MakeLine({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, mode);
}

TEST(PathWalkerTest, WalksWrapsTurnsAndStopsByWrapMode) {
    struct Case {
        PathWrapMode mode;
        std::vector<float> moves;
        int span;
        // Distance into the span, not along the whole path.
        float offset;
        bool finished;
        bool flipped;
    };
    // finished and flipped tell of a move that was cut short, not of a place. Clamp with 25 + 5
    // ends exactly at 30 and is not finished; 40 is, and stays so after going back 5. PingPong
    // drops what is left at a turn: 35 stops at 30 and flips, another 35 stops at 0 and flips
    // back, while 30 reaches 0 exactly and does not. Loop keeps the rest: -7 gives 30 - 7 = 23,
    // which is 3 into span 2.
    const Case cases[] = {
        {PathWrapMode::Clamp, {25}, 2, 5, false, false},       {PathWrapMode::Clamp, {25, 5}, 2, 10, false, false},
        {PathWrapMode::Clamp, {40}, 2, 10, true, false},       {PathWrapMode::Clamp, {40, -5}, 2, 5, true, false},
        {PathWrapMode::Clamp, {-5}, 0, 0, true, false},        {PathWrapMode::Loop, {35}, 0, 5, false, false},
        {PathWrapMode::Loop, {-7}, 2, 3, false, false},        {PathWrapMode::Loop, {65}, 0, 5, false, false},
        {PathWrapMode::PingPong, {35}, 2, 10, false, true},    {PathWrapMode::PingPong, {35, 5}, 2, 5, false, true},
        {PathWrapMode::PingPong, {35, 30}, 0, 0, false, true}, {PathWrapMode::PingPong, {35, 35}, 0, 0, false, false},
    };
    for (const Case& test : cases) {
        SplinePath path = ThreeSpans(test.mode);
        PathWalker walker = path.CreateWalker();
        for (float move : test.moves) walker.Advance(move);
        const auto label = testing::Message() << static_cast<int>(test.mode) << " " << test.moves.size();
        EXPECT_EQ(walker.GetSpanIndex(), test.span) << label;
        EXPECT_NEAR(walker.GetOffset(), test.offset, 1e-3) << label;
        EXPECT_EQ(walker.IsFinished(), test.finished) << label;
        EXPECT_EQ(walker.IsFlipped(), test.flipped) << label;
    }
}

TEST(PathWalkerTest, ReverseWalkerStartsAtTheEndAndCountsFromIt) {
    SplinePath path = ThreeSpans(PathWrapMode::Clamp);
    PathWalker walker = path.CreateReverseWalker();
    EXPECT_NEAR(walker.GetDistance(), 30, 1e-3);
    walker.Advance(5);
    EXPECT_NEAR(walker.GetDistance(), 25, 1e-3);
    // Distance is measured from the path's start even in reverse, so it falls from 30 to 25. The
    // normalized value grows with the walker's own progress: 1 - 25 / 30 = 0.167.
    EXPECT_NEAR(walker.GetNormalized(), 1 - 25.0f / 30, 1e-4);
    // The tangent points the way the walker goes, against the order of the points.
    EXPECT_LT(walker.GetTangent().x, 0);
}

TEST(PathWalkerTest, RangeWalkerStaysInItsSpansAndDistanceWrapsByMode) {
    SplinePath path = ThreeSpans(PathWrapMode::Loop);
    // The bounds (2, 1) come out as span 1 alone. Were span 2 in the range too, a move of 15 would
    // end 5 into span 2; instead it wraps to 15 - 10 = 5 in span 1.
    PathWalker range = path.CreateRangeWalker(2, 1);
    EXPECT_EQ(range.GetSpanIndex(), 1);
    range.Advance(15);
    EXPECT_EQ(range.GetSpanIndex(), 1);
    EXPECT_NEAR(range.GetOffset(), 5, 1e-3);

    PathWalker walker = path.CreateWalker();
    // Loop takes -3 round to 30 - 3 = 27, whereas Clamp below holds it at 0.
    walker.SetDistance(-3);
    EXPECT_NEAR(walker.GetDistance(), 27, 1e-3);
    SplinePath clamped = ThreeSpans(PathWrapMode::Clamp);
    PathWalker held = clamped.CreateWalker();
    held.SetDistance(-3);
    EXPECT_NEAR(held.GetDistance(), 0, 1e-6);
}

TEST(PathWalkerTest, LoopWithoutLengthLeavesTheWalkerWhereItIs) {
    SplinePath path = MakeLine({{1, 0, 0}, {1, 0, 0}}, PathWrapMode::Loop);
    PathWalker walker = path.CreateWalker();
    // A lap is 0 long here, so taking off laps until the move is used up would not end, and
    // dividing by the lap would not give a number.
    walker.Advance(5);
    EXPECT_EQ(walker.GetSpanIndex(), 0);
}

TEST(PathWalkerTest, AMoveOfManyLapsLandsWhereTheLastLapLeavesIt) {
    // Straight spans of exactly 10, so that the laps leave a known rest.
    BezierPath path;
    for (float x : {0.0f, 10.0f, 20.0f, 30.0f}) path.AddPoint(BezierHandleMode::Corner, {x, 0, 0}, {}, {});
    path.SetWrapMode(PathWrapMode::Loop);
    path.Rebuild();
    constexpr float kLaps = 134217728;  // 2^27: a span's length is below the float's step there.
    // Each row holds a first move, a second move and the resulting distance on a lap of 30.
    // 134217728 is 4473924 laps and 8 over, which lands on 8, backwards on 30 - 8 = 22, and from 5
    // on 13. Whole laps, as in the last two rows, end at 30 and not at 0.
    const std::tuple<float, float, float> cases[] = {
        {0, kLaps, 8}, {0, -kLaps, 22}, {5, kLaps, 13}, {0, 30 * 4194304.0f, 30}, {0, 60, 30}};
    for (const auto& [from, move, distance] : cases) {
        PathWalker walker = path.CreateWalker();
        walker.Advance(from);
        // As a float, 5 + 2^27 rounds to 2^27 and the 5 is lost, so the laps have to come off the
        // move before it is added to the walker's place.
        walker.Advance(move);
        EXPECT_NEAR(walker.GetDistance(), distance, 1e-3) << from << " " << move;
    }
    PathWalker lost = path.CreateWalker();
    lost.Advance(std::nanf(""));
    EXPECT_TRUE(std::isnan(lost.GetOffset()));  // And not some number of laps.
}

TEST(PathWalkerTest, TransformMapsPositionsAndTurnsDirections) {
    GameObject& holder = GameObject::Create("holder");
    holder.transform.localPosition = {0, 5, 0};
    holder.transform.localRotation = Quaternion::Euler(0, 90, 0);
    SplinePath path = ThreeSpans(PathWrapMode::Clamp);
    PathWalker walker = path.CreateWalker();
    walker.SetTransform(holder.transform);
    walker.Advance(10);
    // A yaw of 90 degrees turns +x into -z, so 10 along the path becomes (0, 0, -10), and the
    // holder's position adds 5 in y.
    EXPECT_THAT(walker.GetPosition(), Near(Vector3{0, 5, -10}));
    EXPECT_LT(walker.GetTangent().z, 0);
    holder.Destroy();
    // The destruction takes effect in this step. From then on the walker gives the path's own
    // coordinates.
    World::Step();
    EXPECT_THAT(walker.GetPosition(), Near(Vector3{10, 0, 0}));
}

// log is declared first, so it captures while the objects are created, and TearDown clears the
// world before the members go, so it captures that as well. The two objects belong to the world;
// the references must not be used once it is cleared.
class PathFollowerTest : public testing::Test {
protected:
    void TearDown() override { World::Clear(); }

    LogCapture log;
    GameObject& holderObject = GameObject::Create("path");
    GameObject& mover = GameObject::Create("mover");
};

TEST_F(PathFollowerTest, SplineFollowerKeepsItsSpeedAndWrapsByTheLoop) {
    auto& holder = holderObject.AddComponent<SplinePathComponent>();
    SplinePath& path = holder.GetPath();
    for (Vector3 point : {Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{20, 0, 0}, Vector3{30, 0, 0}}) {
        path.AddPoint(point);
    }
    path.SetWrapMode(PathWrapMode::Loop);
    path.SetArcLengthMode(PathArcLengthMode::SampledByDistance);  // Even speed in the clamped end spans too.
    path.SetSteps(64);
    path.Rebuild();
    auto& follower = mover.AddComponent<SplinePathFollower>();
    // Set before the first step, because a follower looks for its holder in Start and reports an
    // error without one.
    follower.pathHolder = holder;
    follower.speed = 2;
    for (int frame = 0; frame < 31; ++frame) World::Step(0.5f);
    // 31 frames of 0.5 s at speed 2 make 31 units. travelled keeps the whole sum, while the
    // position has wrapped once: 31 - 30 = 1.
    EXPECT_NEAR(follower.travelled, 31, 1e-3);
    EXPECT_NEAR(mover.transform.GetPosition().x, 1, 1e-2);
    EXPECT_NEAR(follower.measuredSpeed, 2, 1e-2);
}

TEST_F(PathFollowerTest, BezierFollowersWalkOneSpanOrAllAtTheirSpeed) {
    auto& holder = holderObject.AddComponent<BezierPathComponent>();
    BezierPath& path = holder.GetPath();
    for (float x : {0.0f, 10.0f, 20.0f}) path.AddPoint(BezierHandleMode::Corner, {x, 0, 0}, {}, {});
    path.Rebuild();
    auto& one = mover.AddComponent<BezierPathFollower>();
    one.pathHolder = holder;
    one.speed = 4;
    GameObject& other = GameObject::Create("other");
    auto& all = other.AddComponent<BezierPathSpeedFollower>();
    all.pathHolder = holder;
    all.speed = 4;
    // At speed 4 both would cover 16 in four frames. The first is held at the end of its span,
    // while the second goes on 6 into span 1 and faces along the path.
    for (int frame = 0; frame < 4; ++frame) World::Step(1);
    EXPECT_NEAR(mover.transform.GetPosition().x, 10, 1e-3);  // Held at the end of span 0.
    EXPECT_NEAR(other.transform.GetPosition().x, 16, 1e-3);
    EXPECT_NEAR(all.measuredSpeed, 4, 1e-3);
    EXPECT_THAT(other.transform.Forward(), Near(Vector3{1, 0, 0}));
}

TEST_F(PathFollowerTest, FollowerWithoutHolderReportsAndCarriesOn) {
    mover.AddComponent<SplinePathFollower>();
    World::Step();
    World::Step();
    EXPECT_EQ(log.errors.size(), 3u);  // Start and two updates.
}

TEST_F(PathFollowerTest, HolderDrawsItsSamplesAndResamplesOnlyAfterARebuild) {
    auto& holder = holderObject.AddComponent<SplinePathComponent>();
    GizmoList lines;
    const GizmoRecording recording(lines);
    // This first draw has nothing to show. The later one must pick up the Rebuild in between and
    // not stay with an empty result; the one span then gives 16 lines.
    holder.DrawGizmos();
    EXPECT_TRUE(lines.empty());
    holder.GetPath().AddPoint({0, 0, 0});
    holder.GetPath().AddPoint({1, 0, 0});
    holder.GetPath().Rebuild();
    holder.DrawSelectedGizmos();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines.front().colour, Color::Red);
    EXPECT_THAT(lines.back().to, Near(Vector3{1, 0, 0}));
}

TEST(SplinePathCursorTest, InsertsAroundTheSelection) {
    const Vector3 a{0, 0, 0}, b{2, 0, 0}, c{4, 2, 0};
    struct Case {
        int selected;
        bool after;
        std::vector<Vector3> points;
        int selectedAfter;
    };
    // A point inserted between two others lies halfway and becomes the selection. Before point 0
    // the neighbour is the last point, so (c + a) / 2 goes in although the path is not closed.
    // After the last point there is no halfway point: the list ends in c twice and the selection
    // stays on 2.
    const Case cases[] = {
        {1, false, {a, (a + b) / 2, b, c}, 1},
        {1, true, {a, b, (b + c) / 2, c}, 2},
        {0, false, {(c + a) / 2, a, b, c}, 0},
        {2, true, {a, b, c, c}, 2},
    };
    for (const Case& test : cases) {
        SplinePath path = MakeLine({a, b, c});
        SplinePathCursor cursor = path.CreateCursor();
        cursor.SelectFirst();
        while (cursor.GetSelectedIndex() != test.selected) cursor.SelectNext();
        if (test.after) {
            cursor.InsertAfter();
        } else {
            cursor.InsertBefore();
        }
        EXPECT_EQ(path.GetPoints(), test.points) << test.selected << test.after;
        EXPECT_EQ(cursor.GetSelectedIndex(), test.selectedAfter);
    }
}

TEST(SplinePathCursorTest, EditsTheListAndGuardsTheSelection) {
    const Vector3 a{0, 0, 0}, b{1, 0, 0}, c{2, 0, 0}, d{3, 0, 0};
    SplinePath single = MakeLine({a});
    SplinePathCursor lone = single.CreateCursor();
    // A list of one point accepts this without a selection, and the new point, one unit along x,
    // comes first. With four points, as below, an insert without a selection throws.
    lone.InsertAfter();
    EXPECT_EQ(single.GetPoints(), (std::vector{a + Vector3{1, 0, 0}, a}));

    SplinePath path = MakeLine({a, b, c, d});
    SplinePathCursor cursor = path.CreateCursor();
    EXPECT_THROW(cursor.InsertBefore(), std::out_of_range);
    EXPECT_THROW(cursor.GetCurrent(), std::out_of_range);
    int listed = 0;
    while (cursor.MoveNext()) ++listed;
    EXPECT_EQ(listed, 4);

    cursor.ReversePoints();
    EXPECT_EQ(path.GetPoints(), (std::vector{d, c, b, a}));
    cursor.ReversePoints();
    path.SetWrapMode(PathWrapMode::ClosedLoop);
    // In a closed loop the first point keeps its place and the others are reversed, so a, b, c, d
    // becomes a, d, c, b.
    cursor.ReversePoints();
    EXPECT_EQ(path.GetPoints(), (std::vector{a, d, c, b}));

    cursor.SelectPrevious();
    EXPECT_EQ(cursor.GetSelectedIndex(), 3);
    cursor.SelectNext();
    EXPECT_EQ(cursor.GetSelectedIndex(), 0);
    cursor.SelectNext();
    cursor.SelectNext();
    // The list is rotated from a, d, c, b to c, b, a, d, but the index stays as it was, so 2 now
    // selects a and no longer c.
    cursor.MakeSelectedFirst();
    EXPECT_EQ(path.GetPoints(), (std::vector{c, b, a, d}));
    EXPECT_EQ(cursor.GetSelectedIndex(), 2);

    // Three steps lead from 2 through 1 and 0 round to 3, which is d. Removing the last entry
    // would leave 3 beyond the list, so the selection falls back to 2.
    cursor.SelectPrevious();
    cursor.SelectPrevious();
    cursor.SelectPrevious();
    cursor.RemoveSelected();
    EXPECT_EQ(cursor.GetSelectedIndex(), 2);
    // The list is emptied through the path, not the cursor, whose selection was 2. The append must
    // cope with that, add the origin and select 0.
    path.ClearPoints();
    cursor.AppendPoint();
    EXPECT_EQ(path.GetPoints(), (std::vector{Vector3{}}));
    EXPECT_EQ(cursor.GetSelectedIndex(), 0);
}

TEST(BezierPathTest, CornersMakeLinesAndAutoPointsCurveThroughTheirNeighbours) {
    BezierPath corners;
    corners.AddPoint(BezierHandleMode::Corner, {0, 0, 0}, {}, {});
    corners.AddPoint(BezierHandleMode::Corner, {10, 0, 0}, {}, {});
    corners.Rebuild();
    EXPECT_EQ(corners.GetLength(), 10);
    EXPECT_THAT(corners.PositionAt(0, 2.5f), Near(Vector3{2.5f, 0, 0}));

    BezierPath smooth;
    smooth.AddPoint(BezierHandleMode::Auto, {0, 0, 0}, {}, {});
    smooth.AddPoint(BezierHandleMode::Auto, {10, 0, 0}, {}, {});
    smooth.Rebuild();
    // Each handle is a quarter of the distance to the neighbour, 10 / 4 = 2.5, laid along the
    // line. Rebuild writes them over the empty ones passed in.
    EXPECT_THAT(smooth.GetPoints()[0].inTangent, Near(Vector3{-2.5f, 0, 0}));
    EXPECT_THAT(smooth.GetPoints()[0].outTangent, Near(Vector3{2.5f, 0, 0}));
    EXPECT_THAT(smooth.PointAt(0, 0.5f), Near(Vector3{5, 0, 0}));
}

TEST(BezierPathTest, MirroredReversedAndMovedPoints) {
    BezierPath path;
    path.AddPoint(BezierHandleMode::Mirrored, {0, 0, 0}, {0, 1, 0}, {});
    path.AddPoint(BezierHandleMode::Free, {4, 0, 0}, {1, 2, 0}, {3, 1, 0});
    path.Rebuild();
    // Rebuild derives the out handle of a mirrored point by negating its in handle.
    EXPECT_EQ(path.GetPoints()[0].outTangent, (Vector3{0, -1, 0}));
    const Vector3 bend = path.SecondDerivativeAt(0, 1);

    BezierPath moved = path;
    for (BezierPathPoint& point : moved.GetPoints()) point.position += Vector3{5, 5, 5};
    moved.Rebuild();
    // Handles are offsets from their point, so moving all positions by the same amount leaves the
    // bend unchanged.
    EXPECT_THAT(moved.SecondDerivativeAt(0, 1), Near(bend));

    path.ReversePoints();
    // Reversing swaps each point's handles along with the order, since the side that led in now
    // leads out. No Rebuild is needed to see it.
    EXPECT_EQ(path.GetPoints()[0].inTangent, (Vector3{3, 1, 0}));
    EXPECT_EQ(path.GetPoints()[0].outTangent, (Vector3{1, 2, 0}));
    EXPECT_EQ(path.GetPoints()[1].position, (Vector3{0, 0, 0}));
}

TEST(BezierPathTest, CursorMakesCornersAndPicksHandles) {
    BezierPath path;
    BezierPathCursor cursor = path.CreateCursor();
    cursor.AppendPoint();
    // An append selects the new point, so the questions about handles below concern point 1.
    cursor.AppendPoint();
    EXPECT_EQ(path.GetPoints()[1].position, (Vector3{1, 0, 0}));
    EXPECT_EQ(path.GetPoints()[1].handleMode, BezierHandleMode::Corner);
    EXPECT_FALSE(cursor.HasEditableHandles());
    path.GetPoints()[1].handleMode = BezierHandleMode::Free;
    EXPECT_TRUE(cursor.HasEditableHandles());
    cursor.SelectOutHandle(true);
    EXPECT_TRUE(cursor.IsOutHandleSelected());
    // Dropping the selection drops the picked handle with it.
    cursor.SelectCurrent(false);
    EXPECT_FALSE(cursor.IsOutHandleSelected());
    EXPECT_FALSE(cursor.HasSelection());
}

}  // namespace
}  // namespace undercut
