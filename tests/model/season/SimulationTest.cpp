/*
 * Checks the two ways results come about without being driven: sorting finished entries, and
 * simulating the weekends and past seasons of whole series. The sorting tests work on entries made
 * by hand, the others on the series of a started career. There the other series must keep pace
 * with the calendar while the player's weekend waits before its race. The invented history is
 * repeatable for a given seed, and SimulateHistory writes it anew from the current drivers and
 * settings.
 */
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "model/season/simulation/SessionResultSimulator.h"
#include "model/season/standings/CareerHistory.h"
#include "support/model/Career.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

using SimulationTest = CareerTest;

// The grid position serves as the name of an entry, so the returned list shows the order after
// sorting.
std::vector<int> GridPositionsOf(const std::vector<RaceResultEntry>& entries) {
    std::vector<int> positions;
    for (const RaceResultEntry& entry : entries) positions.push_back(entry.gridPosition);
    return positions;
}

// One time fills both the total and the best lap, so the same helper serves the race order and the
// timed order.
RaceResultEntry MakeResult(int gridPosition, int laps, float time, Retirement retirement = Retirement::None) {
    RaceResultEntry entry;
    entry.gridPosition = gridPosition;
    entry.lapCount = laps;
    entry.totalTime = entry.bestLapTime = time;
    entry.retirement = retirement;
    return entry;
}

TEST(ResultOrderTest, ACarThatFailsOnTheLastLapFinishesBehindThoseRunning) {
    std::vector entries = {MakeResult(1, 20, 90, Retirement::CarFailure), MakeResult(2, 20, 101),
                           MakeResult(3, 20, 100), MakeResult(4, 9, 40, Retirement::Crashed),
                           MakeResult(5, 9, 41, Retirement::Crashed)};
    SessionResultSimulator::SortRaceResults(entries);
    // Cars 3 and 2 finish on 100 and 101. Car 1 has the same 20 laps and the shortest time, 90,
    // but it retired and comes after them. Of the two that crashed after 9 laps, car 5 lasted
    // until 41 and is placed ahead of car 4 with 40.
    EXPECT_THAT(GridPositionsOf(entries), testing::ElementsAre(3, 2, 1, 5, 4));
}

TEST(ResultOrderTest, ACarWithoutALapQualifiesLast) {
    // A car without a lap has a time of 0. Sorted by time alone it would take first place, so the
    // lap count has to be looked at as well.
    std::vector entries = {MakeResult(1, 0, 0), MakeResult(2, 3, 81), MakeResult(3, 3, 80)};
    SessionResultSimulator::SortTimedResults(entries);
    EXPECT_THAT(GridPositionsOf(entries), testing::ElementsAre(3, 2, 1));
}

TEST_F(SimulationTest, OtherSeriesAdvanceOneWeekendAndThePlayersWaits) {
    // The clock has to stand in a race week first, since the other series run what is due by the
    // calendar.
    game().clock->AdvanceToWeek(championship().GetRaceWeek(0), game().clock->GetYear());
    ChampionshipSimulation::SimulateOtherChampionships();

    const Championship& top = *game().championships->GetChampionshipByTier(kTopTier);
    EXPECT_EQ(top.currentEventIndex, 1);
    EXPECT_EQ(top.GetPreviousEvent()->results.GetFirstList(SessionType::Race)->entries.size(), 20u);
    const RaceWeekend& simulated = *top.GetPreviousEvent();
    // The counter stays on the race, session 1 after the timed session 0, even when the weekend is
    // over. IsRaceDone and finished tell the end, not the counter.
    EXPECT_EQ(simulated.GetSessionCounter(), 1);
    EXPECT_TRUE(simulated.IsRaceDone());
    EXPECT_TRUE(simulated.finished);
    const RaceWeekend& weekend = championship().GetCurrentEvent();
    // The player's own weekend is untouched: no results yet, and the timed session is still the
    // current one.
    EXPECT_FALSE(weekend.results.GetLatest());
    EXPECT_EQ(weekend.GetSessionCounter(), 0);
    EXPECT_EQ(weekend.GetNextSessionCounter(), 1);

    // Runs the sessions before the race and stops there, leaving timed results behind and the race
    // to be run.
    ChampionshipSimulation::SimulateUntilRace(championship());
    EXPECT_TRUE(weekend.GetCurrentSession().IsRace());
    EXPECT_EQ(weekend.GetSessionCounter(), 1);
    EXPECT_EQ(weekend.GetNextSessionCounter(), 2);
    EXPECT_TRUE(weekend.results.GetFirstList(SessionType::Timed));
    EXPECT_FALSE(weekend.IsRaceDone());
    EXPECT_FALSE(weekend.finished);
}

TEST_F(SimulationTest, OtherSeriesRaceInTheWeeksOfTheirOwnCalendars) {
    // The player's series races in weeks 12, 14, 16, 18, 21, 25 and on; the middle one in 12, 14, 18, 21, 23, 27 and
    // on, so it has no race in the player's third week and one between the fifth and the sixth.
    while (!championship().IsLastEventFinished()) {
        Career::PlayWeekend();
        const int week = game().clock->GetCurrentWeek();
        for (const auto& other : game().championships->championships) {
            if (other->IsPlayerChampionship()) continue;
            SCOPED_TRACE(testing::Message() << "tier " << other->tier << " in week " << week);
            // The index stays on the last event after the finale, so the finished race is added by
            // hand to get the number of races run.
            const int runs = other->currentEventIndex + (other->IsLastEventFinished() ? 1 : 0);
            // The last race run may not lie in the future and the next one may not be overdue. In
            // week 16 the middle series has run two races: 14 is not after 16, and 18 is still to
            // come.
            EXPECT_LE(other->GetRaceWeek(runs - 1), week);
            if (runs < other->GetEventCount()) {
                EXPECT_GT(other->GetRaceWeek(runs), week);
            }
        }
    }
}

TEST_F(SimulationTest, EachInventedSeasonCountsOnlyItsOwnRaces) {
    const Championship& top = *game().championships->GetChampionshipByTier(kTopTier);
    int wins = 0;
    int retirements = 0;
    for (const auto& row : top.history.FindSeason(2016)->standings.GetTeamEntries()) {
        wins += row->wins;
        retirements += row->retirements;
    }
    // One win for each of the 16 races on the calendar. Wins carried over from the other invented
    // seasons would push the sum above that.
    EXPECT_EQ(wins, 16);
    EXPECT_LT(retirements, 25);  // About ten are expected of one season, and a hundred of all ten.

    for (const auto& driver : top.standings.GetDrivers()) {
        // Younger drivers may have been too young for the last invented season, so no record is
        // demanded of them.
        if (driver->GetAge() > 22) {
            EXPECT_EQ(driver->careerHistory->GetLastYear(), 2016);
        }
    }
}

TEST_F(SimulationTest, TheInventedPastFollowsTheSeedDrawForDraw) {
    // Pinned: a missing or extra draw anywhere in the invented seasons changes the points of every later one.
    const Championship& top = *game().championships->GetChampionshipByTier(kTopTier);
    std::vector<int> points;
    for (const auto& row : top.history.FindSeason(2016)->standings.GetTeamEntries()) {
        points.push_back(row->GetLatestPoints());
    }
    // The points add up to 1616, or 101 for each of 16 races. A changed total points to the
    // scoring or the calendar, while the same total in another split points to the draws.
    EXPECT_THAT(points, testing::ElementsAre(523, 388, 311, 270, 64, 39, 11, 10, 0, 0));
}

TEST_F(SimulationTest, TheInventedPastIsWonByTheAbleDriversAboveAll) {
    // A few attribute points outweigh a faster team and a lucky day.
    Championship& top = *game().championships->GetChampionshipByTier(kTopTier);
    std::shared_ptr<Driver> star;
    for (const auto& driver : top.standings.GetDrivers()) {
        if (driver->IsInPlayerTeam()) continue;
        // Picks the first driver who fits, before the value is chosen below, so the star gets 14
        // in the same round. The player's own drivers are skipped and keep their attributes.
        if (!star && driver->GetAge() > 22) star = driver;  // Old enough to have raced in the last invented season.
        const int value = driver == star ? 14 : 10;
        for (const DriverAttribute attribute : kDriverAttributes) driver->stats.SetAttribute(attribute, value, value);
    }
    ASSERT_TRUE(star);

    // The past has already been invented once at the start of the career; it is invented again so
    // that the new attributes count.
    top.SimulateHistory();

    const CareerSeasonRecord* lastSeason = star->careerHistory->GetRecordForYear(2016);
    ASSERT_TRUE(lastSeason);
    EXPECT_EQ(lastSeason->titles, 1);
    // Two lost races are allowed, so at least 14 of the 16 have to be won.
    EXPECT_GE(lastSeason->wins, top.GetEventCount() - 2) << "only a retirement costs the star a race";
}

TEST_F(SimulationTest, TheChampionshipsSettingsShapeItsPast) {
    Championship& top = *game().championships->GetChampionshipByTier(kTopTier);
    const auto latestPoints = [&top] {
        std::vector<int> points;
        // Seasons are stored from the oldest to the newest, so the last index is the latest one.
        const ChampionshipSeasonRecord& latest = top.history.GetSeason(top.history.GetSeasonCount() - 1);
        for (const auto& row : latest.standings.GetTeamEntries()) points.push_back(row->GetLatestPoints());
        return points;
    };
    // Kept from the career's own start, before the seed is changed, as the history to differ from.
    const std::vector<int> seededWithZero = latestPoints();

    top.simulationSettings.seed = 1;
    top.simulationSettings.seasons = 3;
    top.SimulateHistory();

    EXPECT_NE(latestPoints(), seededWithZero);
    for (const auto& driver : top.standings.GetDrivers()) {
        if (driver->GetAge() < 26) continue;  // Older drivers have raced in all three seasons.
        const auto& records = driver->careerHistory->records;
        // Exactly three records show that the new past replaces the one invented at the start
        // instead of being added to it. Three seasons that end in 2016 begin in 2014.
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records.front().year, 2014);
    }
}

}  // namespace
}  // namespace undercut
