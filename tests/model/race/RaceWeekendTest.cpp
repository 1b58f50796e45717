/*
 * Plays complete headless weekends and checks single reports as well as totals over many of them.
 * SeasonFigures::Run drives one weekend, checks what has to hold in each, and adds its report to
 * running sums; CountFirstLap adds the places lost on the first lap. The tests then set bounds on
 * those sums or on their means. The sums are not reset, so each group of weekends to be judged
 * needs an object of its own. GoogleTest skips the two long sweeps, marked DISABLED_, unless it is
 * told to run them.
 */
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
    void Run(const WeekendOptions& options, bool ordersPlayerCars = true, bool ordersInRace = true);
    void CountFirstLap(const WeekendReport& report);

    int weekends = 0;
    float qualifyingSpread = 0;  // Summed shares of the pole lap.
    int neutralisations = 0;
    int retirements = 0;
    int winsFromFrontRows = 0;
    int poleWins = 0;
    std::map<int, int> finishersByStops;
    // Places lost on the first lap, summed: by the first five on the grid, by the player's cars, and by the rivals
    // that started next to one of them.
    int frontLosses = 0, frontStarts = 0;
    int playerLosses = 0, playerStarts = 0;
    int besideLosses = 0, besideStarts = 0;
};

void SeasonFigures::Run(const WeekendOptions& options, bool ordersPlayerCars, bool ordersInRace) {
    SCOPED_TRACE(testing::Message() << "circuit " << options.circuitId << ", seed " << options.seed);
    // Declared before the weekend, so it exists while the weekend is built and outlives it.
    const LogCapture log;
    HeadlessWeekend weekend(options);
    weekend.ordersPlayerCars = ordersPlayerCars;
    weekend.ordersPlayerCarsInRace = ordersInRace;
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
        // A retired car adds to the retirements alone; its stops are left out of finishersByStops.
        ++(car.retired ? retirements : finishersByStops[car.stops]);
    }
    // A set drops duplicates, so two cars sharing a place would leave fewer than twenty entries.
    EXPECT_EQ(positions.size(), 20u);
    EXPECT_EQ(gridSlots.size(), 20u);
    // A lap of 0 stands for no time set. However many cars lack one, the set holds a single zero,
    // hence 0 or 1. Erasing it here also keeps the spread below from dividing by zero.
    EXPECT_EQ(qualifyingLaps.erase(0), ordersPlayerCars ? 0u : 1u);

    ++weekends;
    // Slowest lap over fastest, less one: 83.2 s against a pole of 80 s adds 0.04.
    qualifyingSpread += *qualifyingLaps.rbegin() / *qualifyingLaps.begin() - 1;
    neutralisations += report.neutralisations;
    winsFromFrontRows += report.cars.front().grid <= 4;
    poleWins += report.cars.front().grid == 1;
    CountFirstLap(report);
}

void SeasonFigures::CountFirstLap(const WeekendReport& report) {
    std::map<int, const WeekendReport::CarResult*> byGrid;
    for (const WeekendReport::CarResult& car : report.cars) byGrid[car.grid] = &car;
    // Positive for places lost: from third to fifth gives 2. Gains are negative and offset losses
    // in the sums.
    const auto lost = [](const WeekendReport::CarResult& car) { return car.lap1Position - car.grid; };
    for (const WeekendReport::CarResult& car : report.cars) {
        // Without a first-lap place, a car from slot 5 would count as having gained five places.
        if (car.lap1Position == 0) continue;
        if (car.grid <= 5) frontLosses += lost(car), ++frontStarts;
        if (!car.player) continue;
        playerLosses += lost(car), ++playerStarts;
        // The slots next to the car; find() passes over those beyond either end of the grid. A
        // rival between the two player's cars, on 5 with them on 4 and 6, counts twice.
        for (const int grid : {car.grid - 1, car.grid + 1}) {
            const auto beside = byGrid.find(grid);
            if (beside == byGrid.end() || beside->second->player || beside->second->lap1Position == 0) continue;
            besideLosses += lost(*beside->second), ++besideStarts;
        }
    }
}

TEST(WholeWeekend, ARaceCountsTowardsThePlayersStatisticsButEarnsNoAchievementOfItsOwn) {
    RecordedAchievements achievements;
    StatsService stats;
    const Service<StatsService> statsService(stats);
    HeadlessWeekend weekend;
    weekend.RunWeekend();

    EXPECT_THAT(achievements.unlocked, testing::IsEmpty());
    const CareerHistory& career = *Game::Current().player->careerHistory;
    // Without this check the equality below would also hold if neither side had recorded anything.
    EXPECT_GT(stats.GetValue("Points"), 0);
    EXPECT_EQ(stats.GetValue("Points"), career.GetTotalPoints());
    EXPECT_EQ(stats.GetValue("Wins"), career.GetTotalWins());
    EXPECT_EQ(stats.IsAchievementUnlocked(StatsAchievement::FirstWin), career.GetTotalWins() > 0);
}

TEST(WholeWeekend, RunsToTheFlagInTheDryAndInTheWet) {
    SeasonFigures figures;
    figures.Run({.circuitId = 10, .tier = 0, .weather = Weather::Dry});
    // Checked before the second weekend, while the sum still holds one weekend's spread.
    EXPECT_THAT(figures.qualifyingSpread, AllOf(Gt(0.02f), Lt(0.06f)));
    figures.Run({.circuitId = 15, .tier = 2, .weather = Weather::Wet});
}

TEST(WholeWeekend, EndsAlthoughThePlayerGivesNoOrdersAndRunsOutOfFuelAndTyres) {
    SeasonFigures().Run({.circuitId = 15, .tier = 1}, false);
}

TEST(WholeWeekend, DISABLED_EveryLayoutGivesRacingWorthWatching) {
    SeasonFigures dry, wet;
    for (int circuit = 0; circuit < 50; ++circuit) {
        // Seeds 1 to 50 serve the dry races and 51 to 100 the wet ones, so no two weekends share
        // one.
        const auto seed = static_cast<std::uint32_t>(circuit + 1);
        dry.Run({.seed = seed, .circuitId = circuit, .tier = circuit % 3, .weather = Weather::Dry});
        wet.Run({.seed = seed + 50, .circuitId = circuit, .tier = (circuit + 1) % 3, .weather = Weather::Wet});
    }
    EXPECT_THAT(dry.qualifyingSpread / 50, AllOf(Gt(0.02f), Lt(0.06f)));
    EXPECT_THAT(dry.winsFromFrontRows, AllOf(Gt(25), Lt(50)));
    EXPECT_THAT(dry.retirements, AllOf(Gt(25), Lt(150)));
    EXPECT_GT(dry.neutralisations + wet.neutralisations, 0);
    EXPECT_EQ(dry.finishersByStops[0], 0);
    // Fifty races of twenty cars give 1000 results; more than 200 must be finishes on one stop,
    // and as many on two.
    EXPECT_GT(std::min(dry.finishersByStops[1], dry.finishersByStops[2]), 200);
    EXPECT_LT(dry.finishersByStops[4], 10);
}

/// Qualifying decides the start: the front of the grid keeps most of its places on the first lap, the pole-sitter wins
/// a good share of the races, and the player's cars, left on the orders that a new weekend gives them, start as well
/// as the rivals around them.
TEST(WholeWeekend, DISABLED_TheGridCountsAtTheStart) {
    SeasonFigures field, player;
    for (int race = 0; race < 100; ++race) {
        const auto seed = static_cast<std::uint32_t>(race + 1);
        field.Run({.seed = seed, .circuitId = race % 50, .tier = race % 3, .weather = Weather::Dry});
        if (race % 2 == 0) {
            // Each even race is run again from the same seed and circuit, which gives fifty
            // weekends for the player's figures.
            player.Run({.seed = seed, .circuitId = race % 50, .tier = 0, .weather = Weather::Dry, .playerTeamId = 1},
                       true, false);
        }
    }
    const auto mean = [](int sum, int count) { return static_cast<float>(sum) / static_cast<float>(count); };
    const float frontLost = mean(field.frontLosses, field.frontStarts);
    const float playerLost = mean(player.playerLosses, player.playerStarts);
    const float besideLost = mean(player.besideLosses, player.besideStarts);
    // Kept in the test report, so the measured values can be read even when the bounds hold.
    RecordProperty("frontFiveLostOnLapOne", std::to_string(frontLost));
    RecordProperty("playerLostOnLapOne", std::to_string(playerLost));
    RecordProperty("besidePlayerLostOnLapOne", std::to_string(besideLost));
    RecordProperty("poleWins", field.poleWins);
    RecordProperty("neutralisations", field.neutralisations);
    EXPECT_LT(frontLost, 2);
    EXPECT_THAT(field.poleWins, AllOf(Gt(25), Lt(55)));
    EXPECT_LE(playerLost, besideLost + 0.5f);
}

}  // namespace

}  // namespace undercut
