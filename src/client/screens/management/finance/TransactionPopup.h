#pragma once

#include "base/Color.h"
#include "client/ui/AnimatedValue.h"
#include "client/ui/popups/AnimatedPanel.h"
#include "model/season/finance/FinanceView.h"

namespace undercut {

class UiItemList;

/// Asks the player to confirm a payment or an income, and counts the money to its new level before it is booked.
class TransactionPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    static Color GetCategoryColour(TransactionColour kind);
    void Open(TransactionRequest newRequest);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowFigures();
    void ShowProjection(Money shown);
    void CheckLimit();
    void OnConfirm();
    Coroutine CountUp();
    void Finish(std::function<void()> answer);

    Ref<Button> confirmButton, cancelButton;
    Ref<Label> titleText, bodyText, shortfallText;
    Ref<UiItemList> transactionRows;
    Ref<Label> balanceText, amountText, newBalanceText;
    Ref<Label> projectionLabel, projectionText, changeText, newProjectionText;
    Ref<GameObject> amountObject, changeObject, overLimitGroup;
    Ref<Animator> balanceAnimator, projectionAnimator;

    TransactionRequest request;
    Money balance = 0;  // When the popup opened.
    Money amount = 0;   // Negative for an expense.
    Money projectionChange = 0;
    AnimatedValue counted;  // The share of both changes that is on show.
};

}  // namespace undercut
