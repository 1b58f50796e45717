#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "model/season/finance/Transaction.h"

namespace undercut {

class UiItemList;

/// What one category of the team's money comes to in a race weekend, and in the season so far.
class FinanceCategoryRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// `largestTotal` is the size of total that fills half of the row's bar.
    void Set(FinanceCategory category, Money perWeekend, Money total, Money largestTotal);

private:
    Ref<Image> iconImage;
    Ref<Label> categoryText, firstAmountText, secondAmountText;
    Ref<Image> expenseBar, incomeBar;
};

/// The team's money by category. After a race it is the bill for the weekend, which continue then settles.
class FinanceScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    void RefreshTitle(bool isAfterWeekend);
    void RefreshRows(bool isAfterWeekend);
    void RefreshTotals(bool isAfterWeekend);

    Ref<Label> titleText, directionText, balanceText, projectedText, nextBalanceText;
    Ref<Label> netText, incomeText, expenseText;
    Ref<Image> incomeShare;
    Ref<UiItemList> categoryRows;
};

}  // namespace undercut
