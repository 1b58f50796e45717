/*
 * Follows money through the ledger: a purchase waits for confirmation, a weekend is projected,
 * snapshotted and settled, and the balance then drives the debt countdown. The tests share the
 * ledger of the running game, which starts with 10,000,000. RecordedFinanceView stands in for the
 * screen, confirming transactions and counting debt notices. The order matters throughout: wages
 * are projected before the snapshot, and settlement books the snapshot rather than the current
 * projection.
 */
#include "model/season/finance/FinanceLedger.h"

#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "support/model/CareerTest.h"
#include "support/model/RecordedFinanceView.h"

namespace undercut {
namespace {

class FinanceLedgerTest : public CareerTest {
protected:
    static FinanceLedger& ledger() { return *game().finance; }

    // Writing the contract alone would leave the old wage in the projection, so the drivers' wages
    // are projected again at once. A positive amount is a cost; a negative one turns the driver
    // into income.
    static void SetFirstDriversWage(Money wage) {
        team().GetSeatedDriver(0).contract.amount = wage;
        ledger().ProjectDriverWages();
    }

    /// As the weekend summary does: the weekend closes, and is settled later.
    static void CloseAndSettle() {
        ledger().SnapshotProjections();
        ledger().SettleRaceWeekend();
    }

    // The callback runs when the game may go on, so continued counts the settlements after which
    // play was handed back.
    void SettleAndWatch() {
        CloseAndSettle();
        ledger().UpdateDebtState([this] { ++continued; });
    }

    int continued = 0;
};

TEST_F(FinanceLedgerTest, APurchaseIsBookedOnlyOnceConfirmed) {
    RecordedFinanceView view;
    std::vector<Money> announced;
    const Connection listener = FinanceLedger::BalanceChanged.Connect([&](Money money) { announced.push_back(money); });

    ledger().ConfirmTransaction([this] { ++continued; }, nullptr,
                                {1'000'000, FinanceCategory::CarParts, TransactionType::Expense});
    // Asking for confirmation books nothing: the balance is still the one the career started with.
    EXPECT_EQ(ledger().GetBalance(), 10'000'000);

    view.ConfirmAll();
    // Listeners receive the new balance, not the amount of the change, and they hear of it once.
    EXPECT_THAT(announced, testing::ElementsAre(9'000'000));
    EXPECT_EQ(continued, 1);
    // A category total is signed while the expense total is a positive sum, so the same purchase
    // appears as -1,000,000 and as 1,000,000.
    EXPECT_EQ(ledger().GetCategoryTotal(FinanceCategory::CarParts), -1'000'000);
    EXPECT_EQ(ledger().GetExpenseTotal(), 1'000'000);

    // A new period clears the totals but leaves the balance.
    ledger().ResetPeriod();
    EXPECT_EQ(ledger().GetExpenseTotal(), 0);
    EXPECT_EQ(ledger().GetBalance(), 9'000'000);
}

TEST_F(FinanceLedgerTest, SettlementNeedsNoPopupAndPaysABonusOnce) {
    const Money perWeekend = ledger().GetProjectedTotal();
    // The projected amount turns up under SponsorBonuses once the weekend is settled.
    ledger().AddProjectedCategory5(300'000);
    CloseAndSettle();
    EXPECT_EQ(ledger().GetLastProjected(FinanceCategory::SponsorBonuses), 300'000);

    CloseAndSettle();
    // The regular total is paid twice and the bonus once. Had the bonus stayed in the projection,
    // 600,000 would have been added instead of 300,000.
    EXPECT_EQ(ledger().GetBalance(), 10'000'000 + 2 * perWeekend + 300'000);
}

TEST_F(FinanceLedgerTest, AWeekendIsPaidAsItStoodWhenItClosed) {
    SetFirstDriversWage(400'000);
    const Money weekend = ledger().GetProjectedTotal();
    ledger().SnapshotProjections();
    // The contract runs out with the weekend, and a cheaper one follows before the summary books it.
    SetFirstDriversWage(100'000);
    ledger().SettleRaceWeekend();

    EXPECT_EQ(ledger().GetBalance(), 10'000'000 + weekend);
    EXPECT_EQ(ledger().GetCategoryTotal(FinanceCategory::Drivers),
              -400'000 - team().GetSeatedDriver(1).contract.amount);
    // The wage falls from 400,000 to 100,000, so the projected total rises by the difference of
    // 300,000.
    EXPECT_EQ(ledger().GetProjectedTotal(), weekend + 300'000) << "the next weekend pays the new wage";
}

TEST_F(FinanceLedgerTest, DebtBringsThreeWarningsAndThenRelief) {
    RecordedFinanceView view;
    // A wage of twice the starting balance puts the ledger in debt with the first settlement.
    SetFirstDriversWage(20'000'000);
    // The first settlement in debt starts the countdown at 3. The values 3, 2 and 1 each bring a
    // notice, and reaching 0 brings the relief.
    for (const int countdown : {3, 2, 1, 0}) {
        SettleAndWatch();
        EXPECT_EQ(ledger().GetDebtCountdown(), countdown);
    }
    EXPECT_EQ(view.debtNotices, 3);
    EXPECT_EQ(view.debtReliefs, 1);
    EXPECT_EQ(continued, 4);
}

TEST_F(FinanceLedgerTest, ASeasonThatEndsFirstCutsTheDebtCountdownShort) {
    RecordedFinanceView view;
    Championship& championship = Game::PlayerChampionship();
    SetFirstDriversWage(20'000'000);
    EXPECT_FALSE(ledger().IsDebtCountdownCutShort()) << "no countdown runs yet";

    // As after a weekend, when the championship points at its next race: the races after that one, of which all but
    // the season's last settle with a count down.
    const auto expectCutShortWith = [&](int racesAfterTheNext, bool cutShort) {
        championship.currentEventIndex = championship.GetEventCount() - 1 - racesAfterTheNext;
        EXPECT_EQ(ledger().IsDebtCountdownCutShort(), cutShort)
            << ledger().GetDebtCountdown() << " left with " << racesAfterTheNext << " races after the next";
    };
    SettleAndWatch();
    // With 3 left and three races after the next, the next race and two of those settle, which is
    // enough to reach 0. With two races after it, only two settlements remain and the count stops
    // at 1.
    expectCutShortWith(3, false);
    expectCutShortWith(2, true);
    SettleAndWatch();
    SettleAndWatch();
    ASSERT_EQ(ledger().GetDebtCountdown(), 1);
    expectCutShortWith(1, false);
    expectCutShortWith(0, true);
}

TEST_F(FinanceLedgerTest, TurningAProfitEndsTheDebtWatch) {
    RecordedFinanceView view;
    SetFirstDriversWage(20'000'000);
    SettleAndWatch();
    // The driver now brings in 5,000,000 a weekend. The balance is still below zero afterwards, so
    // it is the profit and not a cleared debt that prevents a second notice.
    SetFirstDriversWage(-5'000'000);
    SettleAndWatch();

    EXPECT_LT(ledger().GetBalance(), 0);
    EXPECT_EQ(view.debtNotices, 1);
    EXPECT_EQ(continued, 2);
}

}  // namespace
}  // namespace undercut
