/*
 * Checks a driver's pay, contract talks, development, retirement, standing and outlook against
 * worked figures. Each test takes drivers from the fixture, sets their fields directly or moves
 * the game clock, then reads the results from the driver's contract, stats, development or
 * outlook. The figures depend on the career's starting state, and some tests carry changes from
 * one step to the next, so the order of steps within a test matters.
 */
#include "PeopleTest.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/people/drivers/DriverRanking.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"

namespace undercut {
namespace {

using DriverTest = PeopleTest;

TEST_F(DriverTest, WagesFollowTheCurve) {
    const struct {
        int attributes;
        Money wage;
    } cases[] = {{1, 35'000}, {6, 85'000}, {10, 160'000}, {12, 185'000}, {14, 210'000}, {20, 480'000}};
    // The same driver serves all the cases, which works because each one overwrites every
    // attribute.
    Driver& driver = freeDriver();
    for (const auto& each : cases) {
        SetAllAttributes(driver, each.attributes);
        EXPECT_EQ(driver.contract.GetWagePerEvent(10), each.wage) << each.attributes;
    }

    SetAllAttributes(driver, 14);
    driver.wageBonus = 0.5f;
    driver.contract.AddValueAdjustment(10'000);
    // Twice the events halve the wage: 210,000 over 10 events and 105,000 over 20 both come to
    // 2,100,000. The bonus and the adjustment show in the demand, not here. The lowest and highest
    // wages are half and one and a half times the demand of 140,000.
    EXPECT_EQ(driver.contract.GetWagePerEvent(20), 105'000);
    EXPECT_EQ(driver.contract.GetWageDemand(20), 140'000);
    EXPECT_EQ(driver.contract.GetLowestWage(20), 70'000);
    EXPECT_EQ(driver.contract.GetHighestWage(20), 210'000);
    driver.contract.teamStatus = DriverStatus::Reserve;
    // Half of 105,000 is 52,500, which fits the expected 53,000 once rounded to a whole thousand.
    EXPECT_EQ(driver.contract.GetWagePerEvent(20), 53'000);
}

TEST_F(DriverTest, OffersScoreFromAlmostNothingToEverything) {
    Driver& driver = freeDriver();
    driver.stats.SetSecondValue(90);
    const DriverContract& contract = driver.contract;
    const int events = championship().GetEventCount();
    // The best offer passes 0 as its last argument to agree with this preference, so another
    // preferred length would spoil its full score.
    ASSERT_EQ(contract.GetPreferredLength(), 0);

    const auto best = ContractTerms::ForDriver(contract.GetHighestWage(events), contract.GetHighestSecondAmount(),
                                               DriverStatus::Lead, 0);
    const auto worst = ContractTerms::ForDriver(contract.GetLowestWage(events), contract.GetLowestSecondAmount(),
                                                DriverStatus::Second, 2);
    EXPECT_FLOAT_EQ(contract.GetAcceptance(best), 1);
    // Even the worst offer keeps a score of 0.01 rather than dropping to zero.
    EXPECT_FLOAT_EQ(contract.GetAcceptance(worst), 0.01f);
    EXPECT_TRUE(contract.Accepts(best));
    EXPECT_FALSE(contract.Accepts(worst));
}

TEST_F(DriverTest, EndYearsAndPayOffsDependOnTheCalendar) {
    EXPECT_EQ(rival(1, 0).contract.GetEndYear(2), 2019);
    // The argument is not simply added to the current year: 7 gives an earlier end than 2 for the
    // same driver.
    EXPECT_EQ(rival(1, 0).contract.GetEndYear(7), 2017);
    EXPECT_EQ(ours(0).contract.GetEndYear(2), 2020);

    DriverContract& contract = ours(0).contract;
    contract.amount = 100'000;
    // The integer half is taken before multiplying, so an odd event count drops the spare event.
    // The later case fits the same rule: two events from the end, half of 2 is 1, and the cost is
    // 100,000.
    EXPECT_EQ(contract.GetTerminationCost(), championship().GetEventCount() / 2 * 100'000);
    championship().currentEventIndex = championship().GetEventCount() - 2;
    EXPECT_EQ(contract.GetTerminationCost(), 100'000);
    contract.interim = true;
    EXPECT_EQ(contract.GetTerminationCost(), 0);
}

// The card counts the days until talks reopen and gives the reason they are shut on each day that they are.
TEST_F(DriverTest, ACooldownCountsDownToTheDayTalksReopen) {
    for (const CooldownReason reason : {CooldownReason::Signed, CooldownReason::Rebuffed}) {
        Driver& driver = freeDriver();
        // Interest is set first so that the cooldown is what keeps talks shut, and talks can open
        // once it ends.
        driver.contract.SetInterested(true);
        driver.contract.StartCooldown(1, reason);
        int daysLeft = driver.contract.GetCooldownDaysLeft();
        // One month is at least 28 days. The assert also keeps the loop below from being skipped,
        // which would leave the countdown untested.
        ASSERT_GT(daysLeft, 27);
        // With one day left talks are still shut; advancing that day brings the count to 0, and
        // the checks after the loop expect them open.
        for (; daysLeft > 0; --daysLeft) {
            EXPECT_FALSE(driver.contract.IsOpenToTalks()) << daysLeft;
            EXPECT_TRUE(driver.contract.IsCoolingDown(reason)) << daysLeft;
            game().clock->AdvanceDays(1, true);
            EXPECT_EQ(driver.contract.GetCooldownDaysLeft(), daysLeft - 1);
        }
        EXPECT_TRUE(driver.contract.IsOpenToTalks());
        EXPECT_FALSE(driver.contract.IsCoolingDown(reason));
    }
}

TEST_F(DriverTest, GrowthRisesToThePeakAndThenFades) {
    Driver& driver = freeDriver();
    driver.retirementAge = 30;
    driver.retirementAgeOffset = 4;
    driver.stats.SetSecondValue(50);
    // The shares fit a line from 0.5 at 18 to 1 at the retirement age of 30, with 17 held at 0.5:
    // at 24 that is 0.5 + 0.5 * 6 / 12 = 0.75. The offset of 4 then takes the share down to 0 at
    // 34, passing 0.5 at 32.
    for (auto [age, share] : {std::pair{17, 0.5f}, {24, 0.75f}, {30, 1.0f}, {32, 0.5f}, {34, 0.0f}, {40, 0.0f}}) {
        driver.birthDate = game().clock->GetDate().AddYears(-age);
        EXPECT_NEAR(driver.development.GetGrowthFactor(), share * 50 / 101, 0.001f) << age;
    }
}

TEST_F(DriverTest, ThePlayerBanksPointsAndRivalsSpendThem) {
    Driver& own = ours(0);
    SetAllAttributes(own, 10, 11);
    for (int race = 0; race < 40; ++race) own.development.Update();
    // The points stay banked and the base ability stays at 10, although a potential of 11 leaves
    // room to grow.
    EXPECT_EQ(own.development.points, 6);
    EXPECT_EQ(own.development.pool, 0);
    EXPECT_EQ(own.stats.GetBaseAbility(), 10);

    Driver& other = rival(1, 0);
    SetAllAttributes(other, 10);
    // Of 5 points three are spent, of 2 one, and a single point is kept. The driver is not reset
    // between rounds, so what they spend also counts towards the sum of 55 below; changing these
    // cases changes that sum.
    for (auto [banked, kept] : {std::pair{5, 2}, {2, 1}, {1, 1}}) {
        other.development.SetPoints(banked, true);
        other.development.SpendPoints();
        EXPECT_EQ(other.development.points, kept) << banked;
    }
    game().clock->AdvanceDays(45);
    other.development.SpendPoints();
    EXPECT_EQ(other.stats.SumRoomToPotential(), 55);
}

TEST_F(DriverTest, RivalsRetireAtOnceAndOthersAfterAGrace) {
    for (Driver* driver : {&rival(1, 0), &ours(0), &freeDriver()}) {
        // An age of 10 puts all three drivers past retirement from the first event. The grace of
        // 16 then gives 17 races for our driver and the free one, while the rival stops after 1.
        driver->retirementAge = 10;
        driver->retirementGrace = 16;
        int races = 0;
        for (; !driver->IsRetiring(); ++races) driver->AgeAfterEvent();
        EXPECT_EQ(races, driver == &rival(1, 0) ? 1 : 17);
    }
    // Overwrites the count the loop above left behind, so the decline is worked out from a known
    // 10 events.
    ours(0).eventsPastRetirementAge = 10;
    EXPECT_EQ(ours(0).GetDeclineAmount(), -2);
    EXPECT_FLOAT_EQ(ours(0).GetDeclineFraction(), 0.125f);
}

TEST_F(DriverTest, StandingOrderIsConsistentOnEqualPoints) {
    EXPECT_EQ(Driver::CompareByStanding(ours(0), ours(1)), 0);
    EXPECT_EQ(Driver::CompareByStanding(rival(21, 0), rival(22, 0)), 0);
    // A positive result puts the first driver after the second: on equal points ours come before
    // rivals, and rivals before free drivers.
    EXPECT_EQ(Driver::CompareByStanding(rival(21, 0), ours(0)), 1);
    EXPECT_EQ(Driver::CompareByStanding(rival(21, 0), freeDriver()), -1);
}

TEST_F(DriverTest, ADriversPlaceIsShownFromTheFirstPointsOn) {
    ChampionshipStandingsEntry& entry = Required(ours(0).GetStandingEntry());
    ASSERT_GT(ours(0).GetStandingPosition(), 0);
    EXPECT_EQ(ours(0).GetSeasonPlace(), 0);  // The table's starting order is no place.

    entry.races = 1;
    entry.AddPoints(10);
    // No race is run here, so the test adds the points to the team's entry by hand as well as to
    // the driver's.
    Required(team().GetStandingEntry()).AddPoints(10);
    EXPECT_EQ(ours(0).GetSeasonPlace(), ours(0).GetStandingPosition());
    EXPECT_EQ(ours(1).GetSeasonPlace(), 0);  // Not raced yet.
}

TEST_F(DriverTest, TheRankingSharesOnlyTheLead) {
    SetAllAttributes(ours(0), 20);
    SetAllAttributes(ours(1), 20);
    SetAllAttributes(rival(21, 0), 19);
    SetAllAttributes(rival(21, 1), 19);
    DriverRanking ranking;
    ranking.Build(championship());
    // Two drivers on 20 share rank 1. The pair on 19 follows at 3, and its tie is not marked as
    // shared.
    EXPECT_EQ(ranking.GetRank(team(), 1), (Rank{1, true}));
    EXPECT_EQ(ranking.GetRankForDriver(&rival(21, 1)), (Rank{3, false}));
    EXPECT_EQ(ranking.GetTeamRank(&team()), 1);
    // A driver who is not in the ranked championship gets -1.
    EXPECT_EQ(ranking.GetDriverRank(rival(1, 0)), -1);
}

TEST_F(DriverTest, ACarIsJudgedAgainstTheTeammates) {
    const int best = Math::ToInt(championship().GetRatingRangeMax());
    const int step = best * 6 / 20;
    const struct {
        DriverStatus status;
        int lead, rating;
    } cases[] = {
        {DriverStatus::Lead, 0, 0},  {DriverStatus::Lead, 6, 1},          {DriverStatus::Lead, 2 * step + 6, 3},
        {DriverStatus::Equal, 0, 2}, {DriverStatus::Equal, -step - 6, 1}, {DriverStatus::Second, 0, 2}};
    for (const auto& each : cases) {
        for (CarPartType type : kCarPartTypes) {
            // Levelling both cars first wipes out the previous case's lead. With a best of 100,
            // step is 30, so a lead of 2 * 30 + 6 = 66 adds 11 levels to each part of car 0.
            team().SetPartLevelOnBothCars(type, best / 2);
            team().GetCar(0).GetPart(type).level += each.lead / 6;
        }
        ours(0).contract.teamStatus = each.status;
        EXPECT_EQ(ours(0).outlook.GetCarRating(), each.rating) << each.lead;
    }
}

TEST_F(DriverTest, TheModifierListShowsWhatTheUpgradeGave) {
    // Read before the upgrade completes, because the modifier's amount is checked against the drop
    // in this sum.
    const int gainsBefore = ours(0).stats.SumAttributeGains();
    game().upgrades->CompleteUpgrade(UpgradeId::SportsScienceLab);
    const auto modifiers = ours(0).stats.RebuildModifiers(ours(0).traits, true);
    ASSERT_EQ(modifiers.size(), 1u);
    EXPECT_EQ(modifiers[0].amount, gainsBefore - ours(0).stats.SumAttributeGains());
}

}  // namespace
}  // namespace undercut
