/*
 * Checks the circuit files and the layouts built from them. Each row of the circuit table is
 * loaded and measured against what racing on it needs, a small oval written in the test pins the
 * exact places of the grid, and broken additions to that oval must be refused with their line. A
 * scene is loaded at variant 0 and then switched with SetLayout, so its other rows depend on that
 * one coming first.
 */
#include "model/race/track/TrackLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/database/CircuitTable.h"
#include "model/race/track/TrackPathUtility.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

constexpr std::string_view kOvalBends = "bend A 400 60 60 left\nbend B -400 60 60 left\n";

void ExpectRoomAroundTheRoad(const TrackLayouts& layouts) {
    const TrackPath& path = layouts.GetCurrentLayout();
    const float pitSide = layouts.pitLane.GetPoint(0).position.z > 0 ? 1.0f : -1.0f;
    float narrowest = Math::MaxFloat;
    for (const TrackPathPoint& a : path.points) {
        // Positive on the pit side of the road, whichever side that is, so one check covers both.
        const float depth = a.position.z * pitSide;
        EXPECT_FALSE(std::abs(a.position.x) < TrackLayouts::PitLaneReach && depth > 5 && depth < 130)
            << "in the paddock";
        // Points close to each other along the lap are skipped, also across the seam, and no pair
        // is measured twice. With 100 points, point 2 is compared with 9 to 94.
        for (int i = a.index + 7; i < std::min(path.GetPointCount(), a.index + path.GetPointCount() - 7); ++i) {
            narrowest = std::min(narrowest, Vector3::Distance(a.position, path.GetPoint(i).position));
        }
    }
    EXPECT_GT(narrowest, 50);
}

TEST(TrackLayoutsTest, EveryCircuitOfTheTableCanBeRacedOn) {
    constexpr float kMetresPerMile = 1609.344f;
    std::unique_ptr<TrackLayouts> layouts;
    for (const CircuitDefinition& row : CircuitTable().rows) {
        SCOPED_TRACE(testing::Message() << row.sceneName << " " << row.variant);
        if (row.variant == 0) layouts = TrackLayouts::Load(row.sceneName);
        layouts->SetLayout(row.variant);
        ASSERT_EQ(layouts->GetLayoutIndex(), row.variant);

        const TrackPath& path = layouts->GetCurrentLayout();
        EXPECT_NEAR(path.GetLength() / kMetresPerMile / row.lengthMiles, 1, 0.02);
        EXPECT_GE(path.corners.size(), 4u);
        EXPECT_EQ(std::ranges::count(path.points, PathPointKind::TimingLine, &TrackPathPoint::kind), 3);
        EXPECT_EQ(std::ranges::count(path.points, true, &TrackPathPoint::speedTrap), 1);
        EXPECT_GE(std::ranges::count(path.points, true, &TrackPathPoint::heavyBrakingPoint), 1);
        // The pit lane spans the start of the lap: with 100 points, its entry comes after point 75
        // and its exit before point 25.
        EXPECT_GT(layouts->pitEntryIndex, path.GetPointCount() * 3 / 4);
        EXPECT_LT(layouts->pitExitIndex, path.GetPointCount() / 4);
        ExpectRoomAroundTheRoad(*layouts);

        EXPECT_TRUE(layouts->HasEnabledExitPath());
        for (const ExitPath& exit : layouts->exitPaths) {
            EXPECT_GT(path.GetPoint(exit.startIndex).lineDistance, 60);
            EXPECT_GT(exit.reportPoint, 1);
        }
    }
}

TEST(TrackLayoutsTest, LaysOutTheGridAndTheGarages) {
    TrackLayouts layouts(TrackPlan::Parse(std::string(kOvalBends).append("pole right\nlayout A B"), "oval"), 7);
    EXPECT_EQ(layouts.GetLayoutIndex(), 0);
    EXPECT_LT(Vector3::Distance(layouts.GetGridSlot(1).position, {-12, 0, -3.75f}), 0.01f);
    // Both slots fit a spacing of 12 m back along x: slot 20 is at 20 * 12 = 240 m, on the other
    // side from slot 1.
    EXPECT_LT(Vector3::Distance(layouts.GetGridSlot(20).position, {-240, 0, 3.75f}), 0.01f);
    // Slots count from 1, so 0 is out of range and not the pole.
    EXPECT_THROW(layouts.GetGridSlot(0), std::out_of_range);

    layouts.AssignGarage(3, 17);
    EXPECT_EQ(layouts.GetTeamGarage(17), &layouts.garages[3]);
    LogCapture log;
    EXPECT_EQ(layouts.GetTeamGarage(18), nullptr);
    // A team without a garage gives null and exactly one logged error, not an exception.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(TrackLayoutsTest, AGarageTurnsRoundToFollowTheLane) {
    const TrackPath lane = TrackPath::Connect({100, 0, 0}, -Vector3::Right, {-100, 0, 0}, -Vector3::Right);
    TeamGarage garage(Vector3::Zero, Vector3::Right, Vector3::Forward);
    const Vector3 box = garage.garagePathA.GetLastPoint()->position;
    garage.AlignWith(lane);
    // The second call must change nothing: a garage that already follows the lane must not turn
    // back.
    garage.AlignWith(lane);
    EXPECT_LT(garage.garagePathA.GetPoint(0).tangent.x, -0.9f);
    EXPECT_LT(Vector3::Distance(garage.garagePathA.GetLastPoint()->position, box), 0.01f);
    EXPECT_NEAR(garage.GetBoxPathB(1).GetLastPoint()->position.z, 0, 0.01f);
}

TEST(TrackLayoutsTest, AMalformedFileIsReportedWithItsLine) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"corner A", "bad.track:3: unknown keyword"},
        {"pits middle", "bad.track:3: 'middle'"},
        {"bend C 1 2 left", "bad.track:3: expected"},
        {"bend C nan 2 30 left", "bad.track:3: 'nan'"},
        {"bend C 1 2 5 left", "bad.track:3: a radius"},
        {"bend A 1 2 30 left", "bad.track:3: there is already"},
        {"\nlayout A C", "bad.track:4: there is no bend C"},
        {"layout A A B", "bad.track:3: no straight joins A to A"},
        {"layout B A", "bad.track:3: the main straight"},
        {"bend C 0 -90 30 left\nlayout A C B", "bad.track:4: the road crosses itself"},
        {"# nothing more", "bad.track:3: there is no layout"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            TrackPlan::Parse(std::string(kOvalBends) + std::string(text), "bad.track");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const TrackFileError& error) {
            // Only the start of the message is compared, so its wording after that may change.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(expected)) << error.what();
        }
    }
    EXPECT_THROW(TrackPlan::Load("Nowhere"), TrackFileError);
}

}  // namespace
}  // namespace undercut
