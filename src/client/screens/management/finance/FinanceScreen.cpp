/*
 * Shows the team's finances by category and in total. Show finds out once whether the game is at
 * the weekend summary and passes that flag to the refresh steps, so that the title, rows and
 * totals agree on the period they describe. With the flag set, the title can name the latest
 * event's circuit, and the per-weekend column takes the last projection instead of the current
 * one. The figures are read from the game's FinanceLedger.
 */
#include "client/screens/management/finance/FinanceScreen.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/finance/FinanceLedger.h"

namespace undercut {

namespace {

/// By `FinanceCategory`.
constexpr std::array<const char*, kFinanceCategoryCount> kFinanceIcons{
    "icon:sports_motorsports", "icon:groups",      "icon:factory",      "icon:build",  "icon:handshake", "icon:stars",
    "icon:campaign",           "icon:trending_up", "icon:emoji_events", "icon:live_tv"};

float ShareOfSum(Money part, Money whole) {
    // A whole of 0 gives 0 in place of a division by zero; 100 of 400 gives 0.25.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

REGISTER_BEHAVIOUR(FinanceCategoryRow);
REGISTER_BEHAVIOUR(FinanceScreen);

void FinanceCategoryRow::Wire(Fields& fields) {
    WIRE(fields, iconImage, categoryText, firstAmountText, secondAmountText, expenseBar, incomeBar);
}

void FinanceCategoryRow::Set(FinanceCategory category, Money perWeekend, Money total, Money largestTotal) {
    // The icons stand in enum order, so adding or moving a category needs the same change there.
    // Too few would still compile, with null pointers at the end.
    iconImage->SetSprite(At(kFinanceIcons, category));
    GameUtility::SetEnumText(categoryText, category);
    GameUtility::SetMoneyText(firstAmountText, perWeekend);
    GameUtility::SetMoneyText(secondAmountText, total);
    // One bar gets the share and the other its negative: with a total of -300 and a largest of
    // 600, the expense bar gets 0.5 and the income bar -0.5.
    expenseBar->SetFill(ShareOfSum(-total, largestTotal));
    incomeBar->SetFill(ShareOfSum(total, largestTotal));
    SetProperty("idle", perWeekend == 0 && total == 0);
}

void FinanceScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, titleText, directionText, balanceText, projectedText, nextBalanceText, netText, incomeText,
         expenseText, incomeShare, categoryRows);
}

void FinanceScreen::Show() {
    ScreenBase::Show();
    const bool isAfterWeekend = GameStateManager::CurrentId() == GameStateId::WeekendSummary;
    SetHudExtrasVisible(!isAfterWeekend);
    SetProperty("afterWeekend", isAfterWeekend);
    RefreshTitle(isAfterWeekend);
    RefreshRows(isAfterWeekend);
    RefreshTotals(isAfterWeekend);
}

void FinanceScreen::RefreshTitle(bool isAfterWeekend) {
    const Championship& championship = Game::PlayerChampionship();
    // The calendar does not move on from its last event.
    const RaceWeekend* weekend =
        championship.IsLastEventFinished() ? &championship.GetLastEvent() : championship.GetPreviousEvent();
    // Without a weekend to name, the plain title is used even when the flag is set.
    titleText->SetText(isAfterWeekend && weekend ? weekend->circuit->GetTitleText()
                                                 : Localisation::GetText("Finance.Title"));
}

void FinanceScreen::RefreshRows(bool isAfterWeekend) {
    const FinanceLedger& ledger = *Game::Current().finance;
    // A first pass finds the largest total by size, so that the rows share one scale: next to a
    // total of -600, one of 300 fills half its bar.
    Money largestTotal = 0;
    for (int index = 0; index < kFinanceCategoryCount; ++index)
        largestTotal = std::max(largestTotal, std::abs(ledger.GetCategoryTotal(static_cast<FinanceCategory>(index))));
    categoryRows->Fill<FinanceCategoryRow>(kFinanceCategoryCount, [&](FinanceCategoryRow& row, int index) {
        const auto category = static_cast<FinanceCategory>(index);
        const Money perWeekend = isAfterWeekend ? ledger.GetLastProjected(category) : ledger.GetProjected(category);
        row.Set(category, perWeekend, ledger.GetCategoryTotal(category), largestTotal);
    });
}

void FinanceScreen::RefreshTotals(bool isAfterWeekend) {
    const FinanceLedger& ledger = *Game::Current().finance;
    const Money projected = ledger.GetProjectedTotal();
    GameUtility::SetMoneyText(balanceText, ledger.GetBalance());
    GameUtility::SetMoneyText(projectedText, projected);
    // After a weekend the settlement about to be booked is the weekend's own, as its rows show.
    const Money next = isAfterWeekend ? ledger.GetLastProjectedTotal() : projected;
    // With a balance of 500, a last projection of -100 and a current one of 40, this shows 400
    // after a weekend and 540 otherwise.
    GameUtility::SetMoneyText(nextBalanceText, ledger.GetBalance() + next);
    GameUtility::SetChangeDirectionText(directionText, projected > 0, true);

    const Money income = ledger.GetIncomeTotal(), expenses = ledger.GetExpenseTotal();
    GameUtility::SetMoneyText(incomeText, income);
    GameUtility::SetMoneyText(expenseText, -expenses);
    GameUtility::SetMoneyText(netText, income - expenses);
    // Expenses count as a positive sum here, so 300 in and 100 out fills 0.75 of the bar.
    incomeShare->SetFill(ShareOfSum(income, income + expenses));
    SetProperty("hasExpenses", expenses > 0);
}

}  // namespace undercut
