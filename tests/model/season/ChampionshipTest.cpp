/*
 * Checks a championship against a started career: its calendar, weather, titles, rule changes,
 * promotion, prizes, part levels and circuits. The fixture reaches the player's series through
 * championship() and any series through Tier(), both of which read the one running game, so a
 * reference taken from them shows whatever the Career helpers do next. Many tests set up a state
 * by writing to the model directly, move the season on with PlayWeekend, FinishSeason or
 * PlayOffSeason, and then compare. Where achievements matter, the recorder is created after the
 * set-up and before the step under test, so it holds what that step unlocks.
 */
#include "model/season/championship/Championship.h"

#include <set>
#include <tuple>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/GameClock.h"
#include "model/game/StatsService.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/race/tyres/TyreTypes.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/circuits/CircuitList.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "model/season/standings/CareerHistory.h"
#include "model/season/standings/ChampionshipStandings.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "model/season/standings/SeasonAwards.h"
#include "model/season/standings/TeamStatRanking.h"
#include "support/model/CareerTest.h"
#include "support/model/RecordedAchievements.h"
#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

class ChampionshipTest : public CareerTest {
protected:
    // Returns a reference into the running game, so the tier has to exist and changes made through
    // it are seen by later calls.
    static Championship& Tier(int tier) { return *game().championships->GetChampionshipByTier(tier); }
};

TEST_F(ChampionshipTest, CalendarsVisitEachVenueOnceBetweenMarchAndNovember) {
    // The first element is spelled out as a std::pair because the element type is deduced from it;
    // the bare braces after it could not supply one.
    for (const auto& [tier, eventCount] : {std::pair(0, 16), {1, 11}, {2, 10}}) {
        std::set<Venue> venues;
        // The first race has to fall after week 11, so the earliest allowed week is 12.
        int previousWeek = 11;
        for (int i = 0; i < Tier(tier).GetEventCount(); ++i) {
            venues.insert(Tier(tier).GetEvent(i)->circuit->GetNameEnum());
            // std::exchange hands back the week of the race before and stores this one for the
            // next round. For weeks 12 and 14 the comparisons are 12 > 11 and then 14 > 12, so two
            // races in the same week fail as well as a calendar out of order.
            EXPECT_GT(Tier(tier).GetRaceWeek(i), std::exchange(previousWeek, Tier(tier).GetRaceWeek(i)));
        }
        // A repeated venue collapses in the set: 16 races with one venue used twice would count as
        // 15.
        EXPECT_EQ(Count(venues), eventCount);
        // After the loop previousWeek holds the week of the last race.
        EXPECT_LE(previousWeek, 47);
    }
}

TEST_F(ChampionshipTest, AWeekendRunsFromFridayToSundayEvenAcrossMonths) {
    // With a single event left, the current event and the calendar of the whole season are the
    // same weekend, so the day lists below hold nothing else.
    championship().ReduceCalendarTo(*game().circuits->FindById(47));
    RaceWeekend& weekend = championship().GetCurrentEvent();
    weekend.SetDate(13, 2017);

    // Week 13 of 2017 runs from Monday 27 March to Sunday 2 April. The weekend's own date is its
    // Friday, 31 March, while the race session is dated two days later.
    EXPECT_EQ(weekend.date, DateTime(2017, 3, 31, 13));
    EXPECT_EQ(weekend.GetSession(SessionType::Race).date, DateTime(2017, 4, 2, 13));
    // The three days are split by month rather than booked on the month in which the weekend
    // starts: 31 goes to March, 1 and 2 go to April.
    EXPECT_THAT(championship().GetRaceDaysInMonth(3), testing::ElementsAre(31));
    EXPECT_THAT(championship().GetRaceDaysInMonth(4), testing::ElementsAre(1, 2));
}

TEST_F(ChampionshipTest, ACareerOpensDryAndMeetsTheRainInItsSecondRace) {
    // Reads the index of the weather pattern of one session; -1 means that the session has none,
    // while 0 is already a pattern.
    const auto pattern = [](int event, SessionType type) {
        return championship().GetEvent(event)->GetSession(type).weather->patternIndex;
    };
    EXPECT_EQ(pattern(0, SessionType::Timed), -1);
    EXPECT_EQ(pattern(0, SessionType::Race), -1);
    EXPECT_EQ(pattern(1, SessionType::Timed), -1);
    EXPECT_EQ(pattern(1, SessionType::Race), 0);
}

TEST_F(ChampionshipTest, ADoublePointsFinaleKeepsTheTitlesOpen) {
    Championship& series = Tier(kMiddleTier);
    // Jumps straight to the finale without playing the races before it, so one event is left to
    // score in.
    series.currentEventIndex = series.GetEventCount() - 1;
    // Leads of 20 and 36 points can still be levelled in the finale, and a title that can be
    // levelled is not decided. One point more in each table puts the leader out of reach, which
    // fixes the comparison at its exact limit.
    series.standings.GetDriverEntry(0).AddPoints(20);
    series.standings.GetTeamEntry(0).AddPoints(36);
    EXPECT_FALSE(series.IsDriversTitleDecided());
    EXPECT_FALSE(series.IsTeamsTitleDecided());

    series.standings.GetDriverEntry(0).AddPoints(1);
    series.standings.GetTeamEntry(0).AddPoints(1);
    EXPECT_TRUE(series.IsDriversTitleDecided());
    EXPECT_TRUE(series.IsTeamsTitleDecided());
}

TEST_F(ChampionshipTest, TheCalendarStaysOnItsLastWeekendOnceTheSeasonIsOver) {
    // Taken before any weekend is played, so both contract checks count from the year in which the
    // season runs.
    const int year = game().clock->GetYear();
    while (championship().GetEventsRemaining() > 1) Career::PlayWeekend();
    // The loop above leaves two weekends to play, the last but one and the last. At this point a
    // one-year contract still ends next year; once only the last race is left, the same length
    // ends a year later.
    EXPECT_EQ(championship().GetContractEndYear(1), year + 1);
    Career::PlayWeekend();
    EXPECT_EQ(championship().GetContractEndYear(1), year + 2) << "signed at the last race, it counts from next year";
    EXPECT_FALSE(championship().IsLastEventFinished());

    // The week is read before the last race, because the same week has to give opposite answers
    // before and after it.
    const int lastWeek = championship().GetRaceWeek(championship().GetEventCount() - 1);
    EXPECT_TRUE(championship().IsRaceWeek(lastWeek));
    Career::PlayWeekend();
    ASSERT_TRUE(championship().IsLastEventFinished());
    // The index does not step past the end, so it stays valid for GetEvent. Whether the last race
    // is still to come or already over can therefore not be told from the index;
    // IsLastEventFinished makes the difference.
    EXPECT_EQ(championship().currentEventIndex, championship().GetEventCount() - 1);
    // During the season the previous event lies one before the current one; after the finale it is
    // the finale itself, the event the index still points at.
    EXPECT_EQ(championship().GetPreviousEvent(), &championship().GetLastEvent());
    EXPECT_EQ(championship().GetNextEvent(), nullptr);
    EXPECT_FALSE(championship().IsRaceWeek(lastWeek)) << "no race is left to run";
}

TEST_F(ChampionshipTest, TheTopAndBottomSeriesAreTheirOwnNeighbours) {
    // Both getters return references, so there is no null to report an end of the ladder. A caller
    // has to compare the result with the series it asked about to learn that there is nothing
    // above or below.
    EXPECT_EQ(&Tier(kTopTier).GetHigherChampionship(), &Tier(kTopTier));
    EXPECT_EQ(&Tier(kTopTier).GetLowerChampionship(), &Tier(kMiddleTier));
    EXPECT_EQ(&Tier(kLowestTier).GetHigherChampionship(), &Tier(kMiddleTier));
    EXPECT_EQ(&Tier(kLowestTier).GetLowerChampionship(), &Tier(kLowestTier));
}

TEST_F(ChampionshipTest, SwitchingRefuellingOnTheRulesTabResizesTheTank) {
    // Without refuelling a full tank has to last the whole race.
    for (const auto& [tier, refuelling, raceShare] : {std::tuple(kMiddleTier, false, 1.0f), {kTopTier, true, 0.6f}}) {
        Championship& series = Tier(tier);
        // Rules are edited in a copy and handed over in one call, as the series itself must not
        // change before ChangeRules.
        ChampionshipRules edited = series.rules;
        edited.refuelling = refuelling;
        // The copy still carries the fuel fraction of the rules it was taken from. ChangeRules has
        // to derive the fraction from the refuelling switch: 1.0 without refuelling, 0.6 with it.
        series.ChangeRules(edited);
        EXPECT_EQ(series.rules.fuelFraction, raceShare) << "tier " << tier;

        // A game saved with the tank of the old rule loads with the right one.
        edited.fuelFraction = 1.6f - raceShare;
        // Subtracting from 1.6 produces the fraction of the opposite rule, 0.6 where 1.0 belongs
        // and 1.0 where 0.6 belongs. Reading the archive back must therefore work the value out
        // again from the switch instead of keeping the stored number.
        ChampionshipRules loaded;
        Archive::Read(Archive::Write(edited), loaded);
        EXPECT_EQ(loaded.fuelFraction, raceShare) << "tier " << tier;
    }
}

TEST_F(ChampionshipTest, PromotionSwapsThePlayerWithTheLastTeamAbove) {
    Career::FinishSeason();
    // Created once the season is over, so that the achievements of finishing it are not in the
    // list and the exact match at the end sees the promotion alone.
    RecordedAchievements achievements;
    // The team has to be picked before the promotion, since afterwards the order of the middle
    // series no longer contains it.
    Team& last = *Tier(kMiddleTier).standings.GetTeamsInOrder().back();

    game().championships->PromotePlayerTeam();

    // championship() follows the player's team, so it now names the series above.
    EXPECT_EQ(championship().tier, kMiddleTier);
    EXPECT_EQ(last.championship, &Tier(kLowestTier));
    // The relegated team remembers the series it came from, which is no longer the one it belongs
    // to.
    EXPECT_EQ(last.previousChampionship, &Tier(kMiddleTier));
    // The drivers move along with their team: the standings of the new series know them, and those
    // of the old series have dropped the team's entry.
    EXPECT_TRUE(Tier(kMiddleTier).standings.FindEntry(team().GetSeatedDriver(1)));
    EXPECT_FALSE(Tier(kLowestTier).standings.FindEntry(team()));
    EXPECT_THAT(achievements.unlocked, testing::ElementsAre(Achievement::Promoted));
}

/// Whether the champion is a graduate of the player's academy.
class ChampionFromAcademyTest : public ChampionshipTest, public testing::WithParamInterface<bool> {};

// Runs once with a champion from the academy and once with another one. The title is won in both
// runs, so a difference in the unlocked achievements can come only from that flag.
TEST_P(ChampionFromAcademyTest, ADriversTitleIsRewardedOnlyWhenTheChampionCameThroughTheAcademy) {
    RecordedAchievements achievements;
    Driver& champion = team().GetSeatedDriver(0);
    champion.isPromotedProspect = GetParam();
    constexpr int kUnbeatable = 1000;
    // The lead is given before the season is raced; the points of the real races are added on top
    // of it.
    championship().standings.FindEntry(champion)->AddPoints(kUnbeatable);
    championship().standings.Sort();

    Career::FinishSeason();

    EXPECT_THAT(achievements.unlocked, testing::Contains(Achievement::SeasonCompleted));
    // Contains yields a bool, so one comparison covers both runs: unlocked for a graduate, not
    // unlocked otherwise.
    EXPECT_EQ(Contains(achievements.unlocked, Achievement::DriversChampion), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Champions, ChampionFromAcademyTest, testing::Bool());

TEST_F(ChampionshipTest, TheTitlesOfTheSeasonJustWonCountTowardsTheFifth) {
    // A closed record of an earlier year supplies three titles. The drivers' and the teams' title
    // of the running season bring the sum to 3 + 2 = 5, so the achievement depends on the new
    // titles being counted at the moment the season finishes.
    game().player->careerHistory->AddRecord(
        {.team = team(), .championship = championship(), .year = 2016, .titles = 3, .closed = true});
    RecordedAchievements achievements;
    constexpr int kUnbeatable = 1000;
    championship().standings.FindEntry(team().GetSeatedDriver(0))->AddPoints(kUnbeatable);
    championship().standings.FindEntry(team())->AddPoints(kUnbeatable);
    championship().standings.Sort();

    Career::FinishSeason();

    EXPECT_TRUE(PlayerTitles::Find().drivers && PlayerTitles::Find().teams);
    EXPECT_THAT(achievements.unlocked, testing::Contains(Achievement::FiveTitles)) << "3 before, and both titles now";
}

TEST_F(ChampionshipTest, ASeasonCountsAsCompletedFromItsLastRaceThroughItsWinter) {
    // A lambda rather than a stored value, because the count has to be worked out anew after each
    // step.
    const auto completed = [] { return game().player->CountCompletedSeasons(); };
    EXPECT_EQ(completed(), 0);
    Career::PlayWeekend();
    EXPECT_EQ(completed(), 0);
    Career::FinishSeason();
    EXPECT_EQ(completed(), 1) << "the winter after the first season";
    // Moving to another series changes which championship the player belongs to. The count must
    // not depend on that series having been raced by the player.
    game().championships->PromotePlayerTeam();
    EXPECT_EQ(completed(), 1) << "in the series the team has just moved up to";
    Career::PlayOffSeason();
    EXPECT_EQ(completed(), 1) << "the second season has begun";
    // The first race of the second season adds nothing; the count rises again only when that
    // season's last race is over.
    Career::PlayWeekend();
    EXPECT_EQ(completed(), 1);
    Career::FinishSeason();
    EXPECT_EQ(completed(), 2);
}

TEST(StatsService, OnlyTheFirstUnlockRecordsAMilestone) {
    StatsService stats;
    // kNone stands for an empty queue, which has to be told apart from the number of a real
    // achievement.
    EXPECT_EQ(stats.GetPending(), StatsService::kNone);
    stats.UnlockAchievement(StatsAchievement::FirstWin);
    // Unlocking again is allowed and changes nothing: the achievement stays unlocked and the
    // pending milestone is still its number.
    stats.UnlockAchievement(StatsAchievement::FirstWin);
    EXPECT_TRUE(stats.IsAchievementUnlocked(StatsAchievement::FirstWin));
    EXPECT_EQ(stats.GetPending(), ToInt(StatsAchievement::FirstWin));
}

TEST_F(ChampionshipTest, PrizesFallWithPositionAndShareOutTheFund) {
    // Starts with the winner's prize, so the loop can begin at position 2 and compare each prize
    // with the one before it.
    Money paid = championship().GetPositionPrize(1);
    for (int position = 2; position <= 10; ++position) {
        EXPECT_LT(championship().GetPositionPrize(position), championship().GetPositionPrize(position - 1));
        paid += championship().GetPositionPrize(position);
    }
    // With a base of 150,000,000 the share is 0.232 × 150,000,000 = 34,800,000. The ten prizes
    // must add up to it exactly, without a remainder lost to rounding.
    EXPECT_EQ(paid, 34'800'000);  // The teams' 23.2 % of the series' base.
    EXPECT_EQ(championship().GetPrizeFund(), paid) << "the fund that is advertised is not what is paid";
    // Positions count from 1 to 10. On either side of that range the prize is 0, and the two calls
    // together log exactly one error.
    EXPECT_EQ(championship().GetPositionPrize(11), 0);
    EXPECT_EQ(championship().GetPositionPrize(0), 0);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("list of 10")));
    log.errors.clear();
}

TEST_F(ChampionshipTest, TheSeriesCardGroupsItsAudienceAsItsPrizeFund) {
    EXPECT_EQ(Tier(2).GetSecondFigureText(), "40,000,000");
    // The language is shared state that outlives the test, which is why English is put back at the
    // end. The checks in between are EXPECTs, which carry on after a failure, so that last line is
    // still reached.
    Localisation::SetLanguage(Language::Spanish);
    // Spanish groups by dots and puts the currency sign behind the number, after a no-break space
    // that keeps the two on one line.
    EXPECT_EQ(Tier(2).GetPrizeFundText(), "34.800.000\u00a0$");
    EXPECT_EQ(Tier(2).GetSecondFigureText(), "40.000.000");
    Localisation::SetLanguage(Language::English);
}

TEST_F(ChampionshipTest, APartAtTheCapRebasesTheWholeField) {
    CarPart& brakes = team().GetCar(0).GetPart(CarPartType::Brakes);
    // One below the cap: the rebase is asked for but must leave the level alone.
    brakes.level = 899;
    // The level was written directly, so the runner goes over the field again before the rebase is
    // asked for. The same order is repeated below for the capped level.
    championship().runner->RunAll();
    championship().RebasePartLevelsIfCapped();
    EXPECT_EQ(brakes.level, 899);

    brakes.level = 900;
    championship().runner->RunAll();
    championship().RebasePartLevelsIfCapped();
    // The part that reached the cap comes down to between 125 and 165, still ahead of the field,
    // whose cars average between 30 and 170.
    EXPECT_NEAR(brakes.level, 145, 20);
    for (const Team* each : championship().GetTeams()) EXPECT_NEAR(each->GetCar(1).GetAverageLevel(), 100, 70);
}

TEST_F(ChampionshipTest, IdenticalCarsLeaveTheDriversToDecideTheExpectedOrder) {
    // Both cars of each team get the same level for every part type, which leaves the car no say
    // in the ranking.
    for (Team* each : championship().GetTeams()) {
        for (const CarPartType type : kCarPartTypes) each->SetPartLevelOnBothCars(type, 100);
    }
    championship().runner->RunAll();

    const auto& seats = championship().runner->teamStats->GetEntries();
    // The values are spread over the range from 1 for the best to 0 for the last. That both ends
    // are taken shows that the entries still differ although the cars do not.
    EXPECT_EQ(seats.front().value, 1);
    EXPECT_EQ(seats.back().value, 0);
}

TEST_F(ChampionshipTest, CircuitsOfferThreeDifferentCompoundsAndRateSetups) {
    for (int i = 0; i < game().circuits->GetCount(); ++i) {
        const Circuit& circuit = game().circuits->GetCircuit(i);
        // The compounds are compared in the order of their enum. Two strict steps make the three
        // options different, and the last check keeps the third from running past Hards.
        EXPECT_LT(circuit.GetFirstOptionCompound(), circuit.GetSecondOptionCompound());
        EXPECT_LT(circuit.GetSecondOptionCompound(), circuit.GetThirdOptionCompound());
        EXPECT_LE(circuit.GetThirdOptionCompound(), TyreCompoundType::Hards);
    }
    const Circuit& circuit = *game().circuits->FindById(3);
    // A full match gives 1.0 and a partial one 0.5. Both values are exact in binary, so comparing
    // floats for equality is sound here.
    EXPECT_EQ(circuit.GetSetupMatch(1, 3), 1.0f);
    EXPECT_EQ(circuit.GetSetupMatch(2, 1), 0.5f);
    // A name key alone does not identify a circuit: the key of circuit 3, looked up with 4 as the
    // second argument, leads to circuit 5.
    EXPECT_EQ(game().circuits->Find(circuit.GetNameKey(), 4)->id, 5);
}

}  // namespace
}  // namespace undercut
