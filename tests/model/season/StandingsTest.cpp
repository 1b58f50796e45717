/*
 * Turns race results into points, standings rows, season history and drivers' career records, and
 * checks that these agree. Most tests hand an order of drivers to RecordRace, which writes the
 * race to the championship's current event and then advances, so consecutive calls fill
 * consecutive events. Others let Career play out the season and compare the live standings with
 * the copy kept in the history. Transfers in mid-season link the two halves: a driver has one row
 * in the standings, but may have a career record for each team he drove for.
 */
#include <set>

#include "base/Lists.h"
#include "model/game/GameClock.h"
#include "model/people/Contract.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/standings/CareerHistory.h"
#include "model/season/standings/ChampionshipHistory.h"
#include "model/season/standings/ChampionshipStandings.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

class StandingsTest : public CareerTest {
protected:
    static ChampionshipStandings& standings() { return championship().standings; }
    // The team index is a place in the championship's own list of teams, not a position in the
    // standings, so the same arguments name the same seat however the races turn out. The driver
    // in that seat does change with a transfer, which is why tests that move a driver hold a
    // reference to him instead.
    static Driver& DriverOf(int teamIndex, int seat) {
        return championship().GetTeam(teamIndex)->GetSeatedDriver(seat);
    }

    /// Records a race in which only these drivers take part, the last of them retiring, and moves on.
    static void RecordRace(const std::vector<Driver*>& order) {
        std::vector<RaceResultEntry> entries;
        for (Driver* driver : order) {
            // Count is read before the entry is added, hence the + 1: three drivers get positions
            // 1, 2 and 3. The team is the one the driver has at this moment, so a race recorded
            // after a transfer goes to the new team.
            entries.push_back({.driver = Share(*driver), .team = driver->GetTeam(), .position = Count(entries) + 1});
        }
        // Needs at least one driver, since back() on an empty list is undefined. The retirement is
        // set after the positions, so the last car keeps its place; tests put a driver there whose
        // retirement is either wanted or does not matter.
        entries.back().retirement = Retirement::Crashed;
        // The results must be recorded before advancing, because GetCurrentEvent would otherwise
        // return the following event.
        championship().GetCurrentEvent().results.RecordList(entries, championship(), SessionType::Race);
        championship().AdvanceToNextEvent();
    }
};

// Both cars of team 2 score, in second and third, while the winner's team enters a single car.
// Third is worth 18 and the team's total is 37, so second is worth 19, and the pair outscores the
// winning car.
TEST_F(StandingsTest, ARaceCountsForDriversAndTheirTeams) {
    RecordRace({&DriverOf(1, 0), &DriverOf(2, 1), &DriverOf(2, 0)});

    const ChampionshipStandingsEntry& retired = *standings().FindEntry(DriverOf(2, 0));
    EXPECT_EQ(retired.GetPoints(), 18) << "a car that retires keeps the points of its place";
    EXPECT_EQ(retired.GetLastEventResult(), 3);
    EXPECT_FALSE(retired.GetLastEventFinished());

    const ChampionshipStandingsEntry& leader = standings().GetTeamEntry(0);
    EXPECT_EQ(leader.team, championship().GetTeam(2));
    EXPECT_EQ(leader.GetLastEventPoints(), 37);
    // A team's result in an event is the better of its two places, here 2 out of 2 and 3. Its rank
    // in that event is a separate figure, taken among the teams, and is 1.
    EXPECT_EQ(leader.GetLastEventResult(), 2);
    EXPECT_EQ(leader.GetEventRankAt(0), 1);
    // The car that retired in third still counts as a podium, so the team has two podiums and one
    // retirement from the same race.
    EXPECT_EQ(std::tuple(leader.wins, leader.podiums, leader.retirements), std::tuple(0, 2, 1));
}

// The first two cases differ only in the event, so the doubling shows as 10 points against 20. The
// third takes the finale of another tier, whose winner gets 20.
TEST_F(StandingsTest, OnlyTheFinaleOfASeriesWithDoublePointsScoresTwice) {
    struct Case {
        int tier;
        bool isFinale;
        int winnersPoints;
    };
    for (const Case& race : {Case{kMiddleTier, false, 10}, Case{kMiddleTier, true, 20}, Case{kLowestTier, true, 20}}) {
        SCOPED_TRACE(testing::Message() << "tier " << race.tier << (race.isFinale ? " finale" : ""));
        Championship& series = *game().championships->GetChampionshipByTier(race.tier);
        // Moving the index by hand reaches the finale without playing the races before it. It has
        // to happen before GetCurrentEvent is called below, as that picks the event whose results
        // are written and read.
        series.currentEventIndex = race.isFinale ? series.GetEventCount() - 1 : 0;
        Driver& winner = series.GetTeam(0)->GetSeatedDriver(0);
        ResultsHistory& results = series.GetCurrentEvent().results;
        results.RecordList({{.driver = Share(winner), .team = winner.GetTeam(), .position = 1}}, series,
                           SessionType::Race);
        // The entry was passed in without points, so the value read here is the one that
        // RecordList worked out from the position, the series and the event.
        EXPECT_EQ(Required(results.GetLatest()).entries.front().points, race.winnersPoints);
    }
}

// The premade entry names team 3 although its driver sits in team 1, so the copy shows which of
// the two it took. The other fields have distinctive values, so one that was dropped or swapped in
// copying would be noticed.
TEST_F(StandingsTest, APremadeResultIsCopiedWholeForTheDriversPresentTeam) {
    Driver& driver = DriverOf(1, 0);
    const RaceResultEntry premade{.driver = Share(driver),
                                  .team = championship().GetTeam(3),
                                  .totalTime = 5400.5f,
                                  .gap = 12.25f,
                                  .bestLapTime = 88.5f,
                                  .lapCount = 61,
                                  .gridPosition = 4,
                                  .position = 2,
                                  .points = 18,
                                  .flag = true,
                                  .fastestLap = true,
                                  .retirement = Retirement::CarFailure};

    const RaceResultEntry copy = RaceResultEntry::CopyPremade(premade);
    EXPECT_EQ(copy.team, driver.GetTeam());
    EXPECT_NE(copy.team, premade.team);
    EXPECT_EQ(copy.driver, premade.driver);
    EXPECT_EQ(std::tuple(copy.totalTime, copy.gap, copy.bestLapTime), std::tuple(5400.5f, 12.25f, 88.5f));
    EXPECT_EQ(std::tuple(copy.lapCount, copy.gridPosition, copy.position, copy.points), std::tuple(61, 4, 2, 18));
    EXPECT_TRUE(copy.flag && copy.fastestLap);
    EXPECT_EQ(copy.retirement, Retirement::CarFailure);
}

// Unattached drivers are excluded as well as the player's, because a driver who scored and then
// left his team can still be listed. The sets collect who was drawn: with nine rivals and even
// draws, the chance that 100 draws miss one of them is roughly 1 in 14,000.
TEST_F(StandingsTest, ARandomRivalIsNeverThePlayersOwn) {
    std::set<const Team*> rivalTeams, teamsOfRivals;
    for (int draw = 0; draw < 100; ++draw) {
        const Team& team = *Required(standings().GetRandomTeamEntry()).team;
        const Driver& driver = *Required(standings().GetRandomDriverEntry()).driver;
        EXPECT_FALSE(team.IsPlayerTeam());
        EXPECT_FALSE(driver.IsInPlayerTeam() || driver.IsUnattached()) << driver.name;
        rivalTeams.insert(&team);
        teamsOfRivals.insert(driver.GetTeam());
    }
    EXPECT_EQ(Count(rivalTeams), championship().GetTeamCount() - 1) << "every rival team has its turn";
    EXPECT_EQ(Count(teamsOfRivals), championship().GetTeamCount() - 1);
}

// A win and a third place are worth 20 + 18 and two seconds 19 + 19, so both drivers have 38
// points and only the places can separate them. The winner's one victory puts him ahead.
// DriverOf(4, 0) comes last in both races so that the retirement falls on neither of them.
TEST_F(StandingsTest, EqualPointsAreSettledByCountback) {
    Driver& steady = DriverOf(0, 0);
    Driver& winner = DriverOf(1, 0);
    RecordRace({&winner, &steady, &DriverOf(2, 0), &DriverOf(4, 0)});
    RecordRace({&DriverOf(3, 0), &steady, &winner, &DriverOf(4, 0)});

    EXPECT_EQ(standings().FindEntry(steady)->GetPoints(), standings().FindEntry(winner)->GetPoints());
    EXPECT_EQ(standings().FindEntry(winner)->GetPosition(), 1);
    EXPECT_EQ(standings().FindEntry(steady)->GetPosition(), 2);
}

TEST_F(StandingsTest, OnlyDriversWithPointsStayListedAfterLeaving) {
    Driver& scorer = DriverOf(0, 0);
    Driver& pointless = DriverOf(0, 1);
    RecordRace({&scorer, &DriverOf(4, 0)});
    // Taken while the driver is still listed, so that the checks below can follow this one row out
    // of the list and back.
    const ChampionshipStandingsEntry* row = standings().FindEntry(pointless);

    // Writing the contracts directly leaves the standings as they were until Sort runs. Of the 20
    // rows it then keeps 19: the scorer stays for his points, and the driver without any is set
    // aside as inactive.
    scorer.contract.team = pointless.contract.team = TeamList::GetNoTeam();
    standings().Sort();
    EXPECT_EQ(standings().GetDriverEntryCount(), 19);
    EXPECT_TRUE(standings().IsInactive(*row));

    standings().AddEntry(pointless);
    // The same row object returns, at the end of the list, rather than a new one being made, so
    // pointers to a row survive its driver's absence.
    EXPECT_EQ(&standings().GetDriverEntry(19), row);
}

// The winner has no row, so his points reach neither him nor his team. The places behind him do
// not close up: the second car still gets the 19 points of second.
TEST_F(StandingsTest, AResultWithoutARowIsSkipped) {
    standings().RemoveEntry(DriverOf(0, 0));
    RecordRace({&DriverOf(0, 0), &DriverOf(1, 0), &DriverOf(4, 0)});

    EXPECT_EQ(standings().FindEntry(*championship().GetTeam(0))->GetPoints(), 0);
    EXPECT_EQ(standings().FindEntry(DriverOf(1, 0))->GetPoints(), 19);
    // The skipped result is reported as one error. The exchange reads the log and empties it in
    // the same step, so the expected error does not linger there.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

TEST_F(StandingsTest, AFinishedSeasonOutlivesTheNextOnesReset) {
    Career::FinishSeason();
    // The champion and his points are read between the two calls, because the off-season resets
    // the live standings to zero. The shared pointer keeps the driver alive whatever the
    // off-season does with him.
    const std::shared_ptr<Driver> champion = standings().GetDriverEntry(0).driver;
    const int points = standings().GetDriverEntry(0).GetPoints();
    Career::PlayOffSeason();

    const ChampionshipHistory& history = championship().history;
    EXPECT_EQ(standings().GetDriverEntry(0).GetPoints(), 0);
    EXPECT_EQ(history.FindSeason(2017)->standings.GetDriverEntry(0).GetLatestPoints(), points);
    EXPECT_EQ(history.GetSeason(0).year, 2014);
    EXPECT_EQ(champion->careerHistory->GetRecordForYear(2017)->titles, 1);
    EXPECT_EQ(champion->careerHistory->GetRecordForYear(2017)->points, points);
}

// The winner comes last in the second race and so retires from second place. That makes two races,
// one win, two podiums and one retirement, all of it worked out from a season that has no record
// yet.
TEST_F(StandingsTest, ADriversSeasonSoFarCountsUntilItIsRecorded) {
    Driver& winner = DriverOf(1, 0);
    const CareerHistory& career = *winner.careerHistory;
    const int recordsBefore = career.GetRecordCount();
    RecordRace({&winner, &DriverOf(2, 1)});
    RecordRace({&DriverOf(2, 1), &winner});

    const std::optional<CareerSeasonRecord> current = career.GetUnrecordedSeason();
    ASSERT_TRUE(current.has_value()) << "two races into the season";
    EXPECT_EQ(std::tuple(current->races, current->wins, current->podiums, current->retirements),
              std::tuple(2, 1, 2, 1));
    EXPECT_EQ(current->team, winner.GetTeam());
    EXPECT_EQ(career.GetRecordCount(), recordsBefore) << "the season is not yet a record of its own";

    Career::FinishSeason();
    Career::PlayOffSeason();
    ASSERT_NE(career.GetRecordForYear(2017), nullptr);
    EXPECT_FALSE(career.GetUnrecordedSeason().has_value()) << "once recorded, the season is not counted twice";
}

TEST_F(StandingsTest, ADriverWhoChangesTeamsWithinTheSeriesHasEachRaceOfTheSeasonCountedOnce) {
    Driver& mover = DriverOf(1, 0);
    const CareerHistory& career = *mover.careerHistory;
    // Adds up the recorded spells of 2017 and whatever is still unrecorded. A race found in both
    // would be counted twice and a race found in neither would be lost, so the sum shows either
    // mistake.
    const auto season = [&] {
        int races = 0;
        int wins = 0;
        for (const CareerSeasonRecord& record : career.GetRecordsBetweenYears(2017, 2017)) {
            races += record.races;
            wins += record.wins;
        }
        const std::optional<CareerSeasonRecord> unrecorded = career.GetUnrecordedSeason();
        return std::pair(races + (unrecorded ? unrecorded->races : 0), wins + (unrecorded ? unrecorded->wins : 0));
    };
    RecordRace({&mover, &DriverOf(2, 1)});
    RecordRace({&DriverOf(2, 1), &mover});
    // Leaving the team turns the season so far into a record, which then holds the two races
    // driven for it. The signing that follows puts him in the place of the new team's second
    // driver.
    championship().GetTeam(1)->driverTransfers->ReleaseDriver(mover);
    Team& newTeam = *championship().GetTeam(3);
    newTeam.driverTransfers->CompleteSigning(mover, &newTeam.GetSeatedDriver(1),
                                             ContractTerms::ForDriver(100'000, 0, DriverStatus::Equal, 1));
    ASSERT_EQ(career.GetRecordForYear(2017)->races, 2) << "the spell with the team he left";
    RecordRace({&mover, &DriverOf(2, 1)});
    // Two recorded races and one win, plus one unrecorded race that he also won, give 3 and 2.
    EXPECT_EQ(season(), std::pair(3, 2)) << "in mid-season";

    Career::FinishSeason();
    // The rest of the season is played by the game, so its totals are not known in advance. The
    // row in the history covers the whole season across both teams and serves as the measure.
    const ChampionshipStandingsEntry& final =
        *Required(championship().history.FindSeason(2017)).standings.FindEntry(mover);
    EXPECT_EQ(season(), std::pair(final.races, final.wins)) << "once the season is over";
    EXPECT_EQ(career.GetRecordForYear(2017)->team, &newTeam);
}

// The spell is broken in the middle and resumed with the same team, two races on each side. The
// second part has to join the existing record, so the season yields a single record whose totals
// match the final standings row.
TEST_F(StandingsTest, ADriverWhoReturnsToTheTeamHeLeftHasOneRecordOfTheSeasonWithIt) {
    Driver& returner = DriverOf(1, 0);
    Team& team = *returner.GetTeam();
    const CareerHistory& career = *returner.careerHistory;
    RecordRace({&returner, &DriverOf(2, 1)});
    RecordRace({&DriverOf(2, 1), &returner});
    team.driverTransfers->ReleaseDriver(returner);
    // Back in his seat in place of the free driver who took it, for as many races as before.
    team.driverTransfers->CompleteSigning(returner, &team.GetSeatedDriver(0),
                                          ContractTerms::ForDriver(100'000, 0, DriverStatus::Equal, 1));
    ASSERT_EQ(returner.GetTeam(), &team);
    RecordRace({&returner, &DriverOf(2, 1)});
    RecordRace({&DriverOf(2, 1), &returner});

    Career::FinishSeason();
    const std::vector<CareerSeasonRecord> season = career.GetRecordsBetweenYears(2017, 2017);
    // Stops the test here if the count is wrong, since the checks below read the first element.
    ASSERT_EQ(season.size(), 1u);
    const ChampionshipStandingsEntry& final =
        *Required(championship().history.FindSeason(2017)).standings.FindEntry(returner);
    EXPECT_EQ(season[0].team, &team);
    EXPECT_EQ(std::tuple(season[0].races, season[0].wins, season[0].points),
              std::tuple(final.races, final.wins, final.GetPoints()));
    EXPECT_TRUE(season[0].closed);
}

TEST_F(StandingsTest, AChampionWhoLeftTheSeriesHasTheTitleOnTheSpellThatWonIt) {
    while (!championship().IsLastEventFinished()) Career::PlayWeekend();
    // The last race is over but the season is not yet finished, so the leader can no longer be
    // overtaken while the title has still to be awarded. The transfer is made in exactly that gap.
    const std::shared_ptr<Driver> champion = standings().GetDriverEntry(0).driver;
    const Team& oldTeam = *champion->GetTeam();
    champion->eventsPastRetirementAge = 0;  // One who retires cannot change teams.
    Team& newTeam = *Required(Game::Current().championships->GetChampionshipByTier(kTopTier)).GetTeam(0);
    newTeam.driverTransfers->CompleteSigning(*champion, &newTeam.GetSeatedDriver(1),
                                             ContractTerms::ForDriver(100'000, 0, DriverStatus::Equal, 1));
    ASSERT_EQ(champion->GetTeam(), &newTeam);
    const CareerHistory& career = *champion->careerHistory;
    const int titlesBefore = career.GetTotalTitles();

    Career::FinishSeason();
    // The lookup names the series as well as the year, because the champion now belongs to a team
    // of another series. The title must land on the spell with the old team, and the total rises
    // by just one, so it is not also given to the new spell.
    const CareerSeasonRecord& spell = Required(career.GetRecordForSeason(2017, championship()));
    EXPECT_EQ(spell.team, &oldTeam);
    EXPECT_EQ(spell.titles, 1);
    EXPECT_EQ(career.GetTotalTitles(), titlesBefore + 1);
}

}  // namespace
}  // namespace undercut
