/*
 * Checks speed profiles against hand calculation, then runs the lap time estimates over each row
 * of the circuit table. The log is captured for the whole run over the table and must end empty.
 */
#include "model/race/track/pace/LapTimeEstimator.h"

#include <gtest/gtest.h>

#include "model/car/CarStatBlock.h"
#include "model/database/CircuitTable.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/pace/SpeedProfile.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

const CarStatBlock kEstimatedCar{{100, 15, 40, 1, 1, 1}};

TEST(SpeedProfileTest, MatchesTheClosedForms) {
    // 20 to 100 m/s takes 320 m, and braking back 120 m.
    const SpeedProfile run = SpeedProfile::Init(kEstimatedCar, 20, 20, 1000);
    // The car accelerates at 15 and brakes at 40: 80 / 15 is 5.333 s, 80 / 40 is 2 s, and the
    // other 560 m at 100 m/s take 5.6 s.
    EXPECT_EQ(run.GetTotalTime().milliseconds, 5333 + 5600 + 2000);
    // 20 squared plus 2 * 15 * 70 is 2500, the square of 50.
    EXPECT_NEAR(run.GetSpeedAtDistance(70), 50, 0.01f);
    EXPECT_EQ(run.GetTimeAtDistance(420).milliseconds, 6333);

    // 45 m is too short to brake to 20: 10000 - 2 * 40 * 45 is 6400, so the car leaves at 80.
    EXPECT_NEAR(SpeedProfile::Init(kEstimatedCar, 100, 20, 45).exitSpeed, 80, 0.01f);
    EXPECT_NEAR(SpeedProfile::InitToward(kEstimatedCar, 30, 10, 20).exitSpeed, 34.64f, 0.01f);
    EXPECT_EQ(SpeedProfile::InitConstant(10, 0.9f).GetTotalTime().milliseconds, 0);
}

TEST(LapTimeEstimatorTest, GivesPlausibleLapsOnEveryCircuitWithoutComplaint) {
    LogCapture log;
    std::unique_ptr<TrackLayouts> layouts;
    CarStatBlock slower = kEstimatedCar;
    slower.Scale(0.95f);
    for (const CircuitDefinition& row : CircuitTable().rows) {
        SCOPED_TRACE(testing::Message() << row.sceneName << " " << row.variant);
        // The other variants reuse the layouts loaded for variant 0, so the table must list
        // variant 0 of a scene first.
        if (row.variant == 0) layouts = TrackLayouts::Load(row.sceneName);
        layouts->SetLayout(row.variant);

        const TimeSpan lap = LapTimeEstimator::EstimateLapTime(kEstimatedCar, *layouts);
        const double mph = row.lengthMiles / lap.TotalSeconds() * 3600;
        EXPECT_TRUE(mph > 90 && mph < 190) << mph;
        EXPECT_GT(LapTimeEstimator::EstimateLapTime(slower, *layouts), lap);
        const double ideal = LapTimeEstimator::EstimateLapTimeByCorners(kEstimatedCar, *layouts).TotalSeconds();
        EXPECT_NEAR(ideal / lap.TotalSeconds(), 1.08, 0.17);

        const float limit = LapTimeEstimator::FindPitSpeed(*layouts, kEstimatedCar, 12);
        // Feeds the speed found for a loss of 12 s back in, which must give about that loss again.
        EXPECT_NEAR(LapTimeEstimator::GetPitTimeLoss(*layouts, kEstimatedCar, nullptr, limit).TotalSeconds(), 12, 0.5);
    }
    EXPECT_EQ(log.warnings, std::vector<std::string>{});
    EXPECT_EQ(log.errors, std::vector<std::string>{}) << "every corner and straight is walked once";
}

}  // namespace
}  // namespace undercut
