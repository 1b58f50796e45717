/*
 * Tests a car's ratings, condition, chassis unlocks and rankings on a team of the career that
 * CareerTest provides. The tests change the live team and then read ratings and rankings back
 * without refreshing anything, so they also show that fitting or swapping a part updates what
 * depends on it. The first two tests cover the small counting and ranking helpers alone.
 */
#include "model/car/Car.h"

#include "model/car/CarPart.h"
#include "model/car/TeamCars.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

class CarTest : public CareerTest {
protected:
    static Car& car() { return team().GetCar(0); }

    // The values are in the numeric order of CarPartType, one for each part.
    static void SetConditions(std::array<int, kCarPartTypeCount> conditions) {
        for (CarPartType type : kCarPartTypes) car().GetPart(type).SetCondition(conditions[static_cast<size_t>(type)]);
    }
};

TEST(IntArray3Test, ToleratesNoCategoryAndPicksByWeight) {
    IntArray3 counts{{2, 0, 3}};
    counts.Set(5, 9);
    counts.Increment(-1);
    EXPECT_EQ(counts.Get(3), 0);
    EXPECT_THROW(counts.IncrementEntry(-1), std::out_of_range);
    // With counts of 2, 0 and 3, the numbers 0 and 1 fall to category 0 and 2 to 4 fall to
    // category 2; the empty one is never picked. 5 is past the last number and gives -1.
    for (const auto& [x, category] : {std::pair{0, 0}, {1, 0}, {2, 2}, {4, 2}, {5, -1}})
        EXPECT_EQ(counts.IndexOfCumulative(x), category);
}

TEST(RankingEntryTest, OnlyTheLeadCanBeShared) {
    const auto rank = [](std::initializer_list<float> values) {
        std::vector<RankingEntry> entries;
        for (float value : values) entries.push_back({.value = value});
        SortAndAssignPlaces(entries);
        std::string places;
        for (const RankingEntry& entry : entries) places += std::to_string(entry.position) + (entry.tied ? "= " : " ");
        return places;
    };
    // Sorted, the values are 10, 10, 8, 8, 5. The two leaders share place 1, the next place is 2
    // and not 3, and the equal eights get places of their own.
    EXPECT_EQ(rank({8, 10, 5, 10, 8}), "1= 1= 2 3 4 ");
    EXPECT_EQ(rank({7, 5, 5}), "1 2 3 ");
    EXPECT_EQ(rank({1}), "1 ");
}

TEST_F(CarTest, ACircuitWeighsItsCriticalPartTwiceOver) {
    car().GetPart(CarPartType::FrontWing).level = 960;
    CarStatBlock circuit;
    circuit[PerformanceKind::MediumSpeedCorners] = 3;
    // Comes to 90; only the front wing's level enters.
    EXPECT_FLOAT_EQ(car().GetCircuitRating(circuit), 960 * 0.75f * 0.75f / 6);
}

TEST_F(CarTest, ConditionAveragesHalfToEvenAndSkipsDeadAndStandardParts) {
    SetConditions({75, 75, 75, 76, 76, 76});
    // The mean is 453 / 6 = 75.5 and rounds up to the even 76; below, 76.5 rounds down to it.
    EXPECT_EQ(car().GetAverageCondition(), 76);
    SetConditions({76, 76, 76, 77, 77, 77});
    EXPECT_EQ(car().GetAverageCondition(), 76);

    ASSERT_TRUE(championship().IsSpecPart(CarPartType::Engine));
    SetConditions({0, 50, 50, 0, 50, 50});
    car().ChangeConditionRandomly(2);
    for (const auto& [type, condition] :
         {std::pair{CarPartType::Brakes, 0}, {CarPartType::Engine, 50}, {CarPartType::RearWing, 54}}) {
        EXPECT_EQ(car().GetPart(type).GetCondition(), condition);
    }
    car().ChangeConditionRandomly(-100);
    // 50 / 6 = 8.3, so the dead parts still count in the divisor.
    EXPECT_EQ(car().GetAverageCondition(), 8) << "only the standard engine is left";
}

TEST_F(CarTest, ChassisPointsDesignsAndUpgradesAddUpToUnlocks) {
    const ChassisStat stat = ChassisStat::Efficiency;
    car().RaiseChassisToNextThreshold(stat);
    EXPECT_TRUE(car().IsSlotUnlocked(CarUnlock::WetWeatherHero));
    EXPECT_FLOAT_EQ(car().GetSecondScaledValueNormalised(), 0.2f);
    car().RaiseChassisToNextThreshold(stat);
    EXPECT_FLOAT_EQ(car().GetSecondScaledValueNormalised(), 0.3f);

    car().ResetChassis(true);
    car().chassis.Set(0, 4);
    const auto part = std::make_shared<CarPart>(CarPartType::Brakes, 100, 100);
    part->design = IntArray3{{3, 0, 0}};
    car().FitPart(part);
    // Four chassis points and three from the fitted brakes are counted together. The swap further
    // down takes the brakes, and with them their points, off this car.
    EXPECT_EQ(car().GetUnlockGroupCount(stat), 2);
    game().upgrades->CompleteUpgrade(UpgradeId::ChassisWorkshop);
    EXPECT_TRUE(car().IsSlotUnlocked(CarUnlock::FreeFirstLap));

    team().cars->SwapPart(CarPartType::Brakes);
    EXPECT_FALSE(car().IsSlotUnlocked(CarUnlock::FreeFirstLap));

    Car& rivalCar = game().teams->FindById(1).GetCar(0);
    rivalCar.UnlockAll();
    EXPECT_FALSE(rivalCar.IsSlotUnlocked(CarUnlock::SuperAttack));
}

TEST_F(CarTest, RandomDesignPointsFillOnlyThePartsThatCanTakeThem) {
    // Six parts with three points each hold 18 at most, so some of the 20 calls find no room and
    // must change nothing.
    for (int point = 0; point < 20; ++point) car().AddDesignPointToRandomPart(ChassisStat::Control);
    for (CarPartType type : kCarPartTypes)
        EXPECT_EQ(car().GetPart(type).GetDesignTotal(), championship().IsSpecPart(type) ? 0 : 3);
    EXPECT_FALSE(car().HasImprovablePart());
}

TEST_F(CarTest, FittingAndSwappingKeepTheRankingsCurrent) {
    const SubsystemRunner& rankings = *championship().runner;
    const Driver& second = team().GetSeatedDriver(1);
    car().FitPart(std::make_shared<CarPart>(CarPartType::RearWing, 2000, 50));
    EXPECT_EQ(rankings.cars->GetRank(team(), 0), (Rank{1, false}));
    EXPECT_EQ(rankings.cars->GetTeamRank(team()), 1);

    team().cars->SwapPart(CarPartType::RearWing);
    EXPECT_EQ(rankings.cars->GetPosition(second), 1);
    EXPECT_EQ(rankings.parts->GetRankForDriver(second, CarPartType::RearWing), (Rank{1, false}));
    EXPECT_GT(rankings.parts->GetRank(team(), 0, CarPartType::RearWing).position, 1);

    // A driver without a car has position -1, whereas a team that is not in this ranking has rank
    // 0.
    EXPECT_EQ(rankings.cars->GetPosition(*game().driverMarket->GetFreeDrivers().front()), -1);
    EXPECT_EQ(rankings.cars->GetTeamRank(game().teams->FindById(1)), 0);
}

}  // namespace
}  // namespace undercut
