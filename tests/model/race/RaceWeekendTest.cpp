#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/Service.h"
#include "model/game/Game.h"
#include "model/game/StatsService.h"
#include "model/people/player/PlayerProfile.h"
#include "model/season/standings/CareerHistory.h"
#include "support/base/LogCapture.h"
#include "support/model/HeadlessWeekend.h"
#include "support/model/RecordedAchievements.h"

namespace undercut {

namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;
using Weather = WeekendOptions::Weather;

/// What many weekends add up to.
struct SeasonFigures {
    void Run(const WeekendOptions& options, bool ordersPlayerCars = true);

    int weekends = 0;
    float qualifyingSpread = 0;  // Summed shares of the pole lap.
    int neutralisations = 0;
    int retirements = 0;
    int winsFromFrontRows = 0;
    std::map<int, int> finishersByStops;
};

void SeasonFigures::Run(const WeekendOptions& options, bool ordersPlayerCars) {
    SCOPED_TRACE(testing::Message() << "circuit " << options.circuitId << ", seed " << options.seed);
    const LogCapture log;
    HeadlessWeekend weekend(options);
    weekend.ordersPlayerCars = ordersPlayerCars;
    const WeekendReport report = weekend.RunWeekend();

    EXPECT_THAT(report.faults, testing::IsEmpty());
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_GT(report.overtakes, 0);
    EXPECT_EQ(report.wet, options.weather == Weather::Wet);
    EXPECT_EQ(report.cars.front().laps, report.laps);

    std::set<int> positions, gridSlots;
    std::set<float> qualifyingLaps;
    for (const WeekendReport::CarResult& car : report.cars) {
        positions.insert(car.position);
        gridSlots.insert(car.grid);
        qualifyingLaps.insert(car.qualifyingLap);
        ++(car.retired ? retirements : finishersByStops[car.stops]);
    }
    EXPECT_EQ(positions.size(), 20u);
    EXPECT_EQ(gridSlots.size(), 20u);
    EXPECT_EQ(qualifyingLaps.erase(0), ordersPlayerCars ? 0u : 1u);

    ++weekends;
    qualifyingSpread += *qualifyingLaps.rbegin() / *qualifyingLaps.begin() - 1;
    neutralisations += report.neutralisations;
    winsFromFrontRows += report.cars.front().grid <= 4;
}

TEST(WholeWeekend, ARaceCountsTowardsThePlayersStatisticsButEarnsNoAchievementOfItsOwn) {
    RecordedAchievements achievements;
    StatsService stats;
    const Service<StatsService> statsService(stats);
    HeadlessWeekend weekend;
    weekend.RunWeekend();

    EXPECT_THAT(achievements.unlocked, testing::IsEmpty());
    const CareerHistory& career = *Game::Current().player->careerHistory;
    EXPECT_GT(stats.GetValue("Points"), 0);
    EXPECT_EQ(stats.GetValue("Points"), career.GetTotalPoints());
    EXPECT_EQ(stats.GetValue("Wins"), career.GetTotalWins());
    EXPECT_EQ(stats.IsAchievementUnlocked(StatsAchievement::FirstWin), career.GetTotalWins() > 0);
}

TEST(WholeWeekend, RunsToTheFlagInTheDryAndInTheWet) {
    SeasonFigures figures;
    figures.Run({.circuitId = 10, .tier = 0, .weather = Weather::Dry});
    EXPECT_THAT(figures.qualifyingSpread, AllOf(Gt(0.02f), Lt(0.06f)));
    figures.Run({.circuitId = 15, .tier = 2, .weather = Weather::Wet});
}

TEST(WholeWeekend, EndsAlthoughThePlayerGivesNoOrdersAndRunsOutOfFuelAndTyres) {
    SeasonFigures().Run({.circuitId = 15, .tier = 1}, false);
}

TEST(WholeWeekend, DISABLED_EveryLayoutGivesRacingWorthWatching) {
    SeasonFigures dry, wet;
    for (int circuit = 0; circuit < 50; ++circuit) {
        const auto seed = static_cast<std::uint32_t>(circuit + 1);
        dry.Run({.seed = seed, .circuitId = circuit, .tier = circuit % 3, .weather = Weather::Dry});
        wet.Run({.seed = seed + 50, .circuitId = circuit, .tier = (circuit + 1) % 3, .weather = Weather::Wet});
    }
    EXPECT_THAT(dry.qualifyingSpread / 50, AllOf(Gt(0.02f), Lt(0.06f)));
    EXPECT_THAT(dry.winsFromFrontRows, AllOf(Gt(25), Lt(50)));
    EXPECT_THAT(dry.retirements, AllOf(Gt(25), Lt(150)));
    EXPECT_GT(dry.neutralisations + wet.neutralisations, 0);
    EXPECT_EQ(dry.finishersByStops[0], 0);
    EXPECT_GT(std::min(dry.finishersByStops[1], dry.finishersByStops[2]), 200);
    EXPECT_LT(dry.finishersByStops[4], 10);
}

}  // namespace

}  // namespace undercut
