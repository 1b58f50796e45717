/*
 * Checks tyre wear, the performance of a tread by water, failure slots and strategy tables. The
 * fixture swaps the shared design data for the defaults before each test and loads the default
 * document again afterwards, so the costs expected here do not depend on that document and other
 * tests do not see the change.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/race/pit/TyreStrategy.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreFailureSchedule.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/tyres/TyreTimeCost.h"

namespace undercut {

namespace {

constexpr float kLap = 1000;

/// Under the default tuning, whose cliff is at 0.1 and costs 30 s.
class Tyres : public testing::Test {
protected:
    Tyres() {
        DesignData::SetCurrent({});
        // A phase is a cost and a distance: eight laps of life in all, two at 0, four at 1 and two
        // at 3.
        set.highPhase = {0, 2 * kLap};
        set.mediumPhase = {1, 4 * kLap};
        set.lowPhase = {3, 2 * kLap};
    }
    ~Tyres() override { DesignData::LoadDefault(); }

    TyreSet set{TyreCompoundType::Softs};
};

TEST_F(Tyres, WearThroughTheirPhasesAndAreDestroyedAMinuteAfterTheLast) {
    // Laps are priced by the state at their end: 0, then 1 four times, then 3 twice. The last half
    // lap adds 3 and the 30 of the cliff, as half a lap left out of 8 is 0.0625, below 0.1.
    EXPECT_EQ(set.PredictCost(7.5f * kLap, kLap), 0 + 4 * 1 + 3 * 3 + 30);
    for (const float cost : {0, 1, 1, 1, 1, 3, 3}) {
        set.WearByDistance(kLap);
        EXPECT_EQ(set.GetCurrentPhaseCost(), cost);
        EXPECT_FALSE(set.IsPastCliff());
    }
    // Time that passes before the tyre is used up must not count towards the minute.
    set.Tick(100);
    set.WearByDistance(2 * kLap);
    EXPECT_TRUE(set.IsPastCliff());
    EXPECT_EQ(set.GetRemainingDistance(), 0);
    set.Tick(60);
    EXPECT_FALSE(set.destroyed);
    set.Tick(1);
    EXPECT_TRUE(set.destroyed);
}

TEST_F(Tyres, ASetWithoutLifeIsWornOut) {
    TyreSet empty;
    // No life means a total distance of zero, where a plain division would give NaN instead of 0.
    empty.WearByDistance(0);
    EXPECT_EQ(empty.condition, 0);
}

TEST_F(Tyres, ATreadWorksOnlyNearItsWindow) {
    const struct {
        TyreTread tread;
        float water, performance;
    } cases[] = {
        {TyreTread::Slick, 0, 1},           {TyreTread::Slick, 0.2f, 1}, {TyreTread::Slick, 0.6f, 0.03125f},
        {TyreTread::Slick, 2, 0},           {TyreTread::Light, 0, 0},    {TyreTread::Light, 0.5f, 1},
        {TyreTread::Heavy, 0.4f, 0.03125f}, {TyreTread::Heavy, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TyreTimeCost::GetTreadPerformance(c.tread, c.water), c.performance, 1e-5f) << c.water;
}

TEST_F(Tyres, TheEndOfARaceBelongsToItsLastThird) {
    EXPECT_EQ(TyreFailureSchedule::GetSlotAt(0.33f), 0);
    EXPECT_EQ(TyreFailureSchedule::GetSlotAt(1), 2);
}

TEST_F(Tyres, StrategiesAreDistinctAndKeepToTheOptionsOnOffer) {
    for (const auto& [optionCount, planCount] : {std::pair{2, 12u}, std::pair{3, 36u}}) {
        std::set<std::vector<TyreOption>> plans;
        for (const TyreStrategy& strategy : TyreStrategy::CreateTable(optionCount)) {
            plans.insert(strategy.options);
            EXPECT_LT(static_cast<int>(std::ranges::max(strategy.options)), optionCount);
        }
        // 12 is 4 + 8 and 36 is 9 + 27, the numbers of sequences of two and of three options.
        EXPECT_EQ(plans.size(), planCount);
    }
}

}  // namespace

}  // namespace undercut
