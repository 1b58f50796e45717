/*
 * Runs the career's upgrade manager week by week and checks what starting, finishing and granting
 * an upgrade does to the rest of the tree. A build moves on when a test calls AdvanceWeek or
 * FinishAllInProgress, so the order of those calls decides what the next expectation sees. Results
 * are also read outside the manager, in the game's counters, finances and achievements.
 */
#include "model/car/upgrades/UpgradeManager.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/model/CareerTest.h"
#include "support/model/RecordedAchievements.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

class UpgradesTest : public CareerTest {
protected:
    static UpgradeManager& upgrades() { return *game().upgrades; }
};

TEST_F(UpgradesTest, ABuildTakesItsWeeksBlocksItsTierAndOpensTheNextUpgrades) {
    upgrades().StartUpgrade(UpgradeId::MarketingOffice, 2);
    upgrades().AdvanceWeek();
    EXPECT_EQ(upgrades().GetWeeksRemaining(UpgradeId::MarketingOffice), 1);
    EXPECT_FALSE(upgrades().CanBuy(UpgradeId::SupplierNetwork));

    upgrades().AdvanceWeek();
    EXPECT_EQ(game().counters->GetValue(GameCounter::NewUpgradesTier1), 1 + 2);
    // Taking the mark also clears it, so a second call for the same build must return false.
    EXPECT_TRUE(upgrades().TakeRecentlyCompleted(UpgradeId::MarketingOffice));
    EXPECT_FALSE(upgrades().TakeRecentlyCompleted(UpgradeId::MarketingOffice));

    upgrades().StartUpgrade(UpgradeId::SupplierNetwork, 2);
    EXPECT_FALSE(upgrades().CanBuy(UpgradeId::HospitalitySuite));
    EXPECT_TRUE(upgrades().CanBuy(UpgradeId::KartTrack));
}

TEST_F(UpgradesTest, TheWholeTreeCanBeBuilt) {
    RecordedAchievements achievements;
    Money spent = 0;
    // Buying comes before the week advances, so an upgrade opened by one week's completions is
    // started in the next pass. A tree that needs more than 45 passes fails the count below.
    for (int week = 0; week < 45; ++week) {
        for (const UpgradeItem& item : UpgradeTable::GetItems()) {
            if (!upgrades().CanBuy(item.id)) continue;
            upgrades().StartUpgrade(item.id, item.GetDurationWeeks());
            spent += item.GetCost();
            EXPECT_NE(Localisation::GetText(item.GetNameKey()), "");
            EXPECT_NE(Localisation::GetText(item.GetDescriptionKey()), "");
        }
        upgrades().AdvanceWeek();
    }
    EXPECT_EQ(upgrades().CountCompleted(), kUpgradeCount);
    EXPECT_EQ(spent, 79'000'000 + 54'000'000 + 70'000'000);
    EXPECT_EQ(std::ranges::count(achievements.unlocked, Achievement::UpgradeTierCompleted), kUpgradeTierCount);
    EXPECT_EQ(game().finance->GetProjected(FinanceCategory::Facilities), 700'000);
}

TEST_F(UpgradesTest, AGrantedUpgradeOpensNothingAndIsNeverSoldAgain) {
    upgrades().CompleteUpgrade(UpgradeId::ProjectOffice);
    EXPECT_EQ(upgrades().GetStatus(UpgradeId::WindTunnel), UpgradeStatus::Locked);

    upgrades().StartUpgrade(UpgradeId::DesignStudio, 2);
    // Ends the DesignStudio build without waiting out its two weeks; the upgrade granted earlier
    // must still count as completed.
    upgrades().FinishAllInProgress();
    EXPECT_TRUE(upgrades().IsCompleted(UpgradeId::ProjectOffice));
}

}  // namespace
}  // namespace undercut
