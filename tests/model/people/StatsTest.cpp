/*
 * Checks the arithmetic of people's figures, from a single rounded value with its bonus, through
 * one held under a ceiling, to a driver's six attributes and a staff wage. Random is seeded before
 * the tests that draw, so their results repeat. StatsOf gives the driver tests a known starting
 * point.
 */
#include "base/Random.h"
#include "model/car/upgrades/UpgradeId.h"
#include "model/people/TuningConstants.h"
#include "model/people/drivers/DriverStats.h"
#include "model/people/staff/StaffMember.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace undercut {
namespace {

DriverStats StatsOf(std::array<int, 6> values, int potential = BoundedStat::kMax) {
    DriverStats stats;
    for (std::size_t i = 0; i < values.size(); ++i) stats.SetAttribute(kDriverAttributes[i], values[i], potential);
    return stats;
}

TEST(StatValue, RoundsHalfToEvenAndKeepsTheBonusApart) {
    StatValue stat(StatKind::Attribute);
    for (auto [given, stored] : {std::pair{25.0f, 20}, {0.0f, 1}, {7.5f, 8}, {6.5f, 6}, {18.0f, 18}}) {
        stat.SetValue(given);
        EXPECT_EQ(stat.GetRoundedValue(), stored) << given;
    }
    // 18 + 5 is held to 20 only when read. The bonus stays whole, so taking 5 off again gives 18
    // and not 15.
    stat.AddBonus(5);
    EXPECT_EQ(stat.GetEffectiveValue(), 20);
    EXPECT_FLOAT_EQ(stat.GetNormalised(), 19.0f / 20);
    stat.AddBonus(-5);
    EXPECT_EQ(stat.GetEffectiveValue(), 18);
}

TEST(StatValue, UniformDrawsStopShortOfTheMaximum) {
    Random::SeedAll(1);
    StatValueKind0 stat;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        stat.RandomiseUniform();
        seen.insert(stat.GetRoundedValue());
    }
    EXPECT_THAT(seen, testing::ElementsAre(-5, -4, -3, -2, -1, 0, 1, 2, 3, 4));
}

TEST(BoundedStat, TheValueAndTheCeilingMoveEachOther) {
    BoundedStat stat;
    stat.Set(18, 12);
    EXPECT_EQ(stat.GetRoundedValue(), 12);
    EXPECT_FALSE(stat.CanStepValue(1));
    stat.Step(-3);
    EXPECT_EQ(stat.GetRoundedValue(), 9);
    stat.StepValue(2);
    EXPECT_EQ(stat.GetCeiling(), 9);
    // The 15 is 9 + 2 + 4: the step before it lifted the value alone, past its ceiling of 9, and
    // this one takes the ceiling along.
    stat.StepValueRaisingCeiling(4);
    EXPECT_EQ(stat.GetCeiling(), 15);
}

TEST(DriverStats, TheRatingWeighsTheAttributes) {
    const DriverStats stats = StatsOf({20, 1, 20, 1, 10, 10});
    EXPECT_FLOAT_EQ(stats.GetRating(), 0.58f);
    EXPECT_FLOAT_EQ(stats.GetAbility(), 62.0f / 6);
    EXPECT_FLOAT_EQ(StatsOf({12, 12, 12, 12, 12, 12}).GetStarRating(), 3);
}

TEST(DriverStats, ThePotentialUpgradeWorksOnceAndStopsAtTheTop) {
    DriverStats roomy = StatsOf({5, 5, 5, 5, 5, 5}, 10);
    roomy.ApplyUpgrade(UpgradeId::SportsScienceLab);
    roomy.ApplyUpgrade(UpgradeId::SportsScienceLab);
    // Six gaps of 5 make 30; one upgrade adds 6, and the second adds none.
    EXPECT_EQ(roomy.SumRoomToPotential(), 36);

    DriverStats nearlyFull = StatsOf({5, 5, 5, 5, 5, 5});
    nearlyFull.SetAttributePotential(DriverAttribute::Focus, 18);
    nearlyFull.ApplyUpgrade(UpgradeId::SportsScienceLab);
    // A sum of 0 means that every potential is at 20. Focus had to gain 2 for that, so the 6
    // points are not dealt out one apiece, and those that find no room are dropped.
    EXPECT_EQ(nearlyFull.SumAttributeGains(), 0);
}

TEST(DriverStats, AgeWearsDownTheBonusesWithinLimits) {
    Random::SeedAll(1);
    DriverStats stats = StatsOf({15, 15, 15, 15, 15, 15});
    stats.ApplyAgeDecline(-1, 0);
    EXPECT_EQ(stats.GetAbility(), 15);
    stats.ApplyAgeDecline(-1, 0.0625f);
    // At this chance one point at most is lost from a total of 90, hence 89 / 6.
    EXPECT_GE(stats.GetAbility(), 89.0f / 6);

    for (int race = 0; race < 300; ++race) stats.ApplyAgeDecline(-3, 0.49f);
    EXPECT_EQ(stats.GetAttribute(DriverAttribute::Braking).GetBonus(), -20);
    EXPECT_EQ(stats.GetBaseAbility(), 15);
}

// Leadership above 0 raises the wage, 4 points turning 100,000 into 140,000, while -3 takes
// nothing off.
TEST(StaffWage, FollowsTheStarsAndPaysForGoodLeadersOnly) {
    const struct {
        int attributes, leadership;
        Money wage;
    } cases[] = {{1, -5, 10'000},  {12, 0, 100'000}, {12, -3, 100'000},
                 {12, 4, 140'000}, {14, 0, 140'000}, {20, 0, 300'000}};
    for (const auto& each : cases) {
        StaffMember member;
        for (StaffAttribute attribute : kStaffAttributes)
            member.stats.SetAttribute(attribute, each.attributes, BoundedStat::kMax);
        member.stats.SetCappedValue(each.leadership);
        EXPECT_EQ(TuningConstants::GetStaffWage(member), each.wage) << each.attributes << " " << each.leadership;
    }
}

}  // namespace
}  // namespace undercut
