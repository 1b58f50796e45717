/*
 * Shows a payment or an income with its effect on the balance and the projected total, and returns
 * the player's answer through the request's callbacks. Open adds up the transactions, fills in the
 * figures and lets CheckLimit decide between an offer to confirm and a refusal. Confirming runs
 * CountUp, which moves the shown numbers to their new level before Finish hides the popup and
 * calls onConfirmed; nothing here books the money.
 */
#include "client/screens/management/finance/TransactionPopup.h"

#include <cmath>

#include "base/Lists.h"
#include "client/audio/AudioManager.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/rows/SimpleRows.h"
#include "model/game/Game.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(TransactionPopup);

void TransactionPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, confirmButton, cancelButton, titleText, bodyText, shortfallText, transactionRows, balanceText,
         amountText, newBalanceText, projectionLabel, projectionText, changeText, newProjectionText, amountObject,
         changeObject, overLimitGroup, balanceAnimator, projectionAnimator);
}

void TransactionPopup::Awake() {
    AnimatedPanel::Awake();
    confirmButton->OnClick(*this, &TransactionPopup::OnConfirm);
    cancelButton->OnClick(*this, [this] { Finish(request.onCancelled); });
    counted.useTimeScale = true;
}

void TransactionPopup::OnDisable() {
    request = {};
}

Color TransactionPopup::GetCategoryColour(TransactionColour kind) {
    using enum TransactionColour;
    if (kind == Loss || kind == Warning) return UiPalette::Negative;
    return kind == Purchase || kind == Award || kind == Gain ? UiPalette::Positive : UiPalette::Neutral;
}

void TransactionPopup::Open(TransactionRequest newRequest) {
    // A count still running for an earlier request would otherwise end by confirming the new one.
    StopAllCoroutines();
    request = std::move(newRequest);
    balance = Game::Current().finance->GetBalance();
    amount = projectionChange = 0;
    for (const Transaction& transaction : request.transactions) {
        amount += transaction.GetSignedAmount();
        projectionChange += transaction.projectionChange;
    }
    ShowPanel();
    ShowFigures();
    CheckLimit();
}

void TransactionPopup::ShowFigures() {
    std::vector<Transaction> listed = request.transactions;
    // Free items get no row, but their projectionChange is already in the sum: one with amount 0
    // and a change of -500 still lowers the projection.
    std::erase_if(listed, [](const Transaction& transaction) { return transaction.amount == 0; });
    transactionRows->SetActive(!listed.empty());
    transactionRows->Fill<TransactionRow>(Count(listed), [&](TransactionRow& row, int i) { row.Setup(listed[i]); });

    GameUtility::SetMoneyText(balanceText, balance);
    GameUtility::SetMoneyText(amountText, amount);
    GameUtility::SetMoneyText(newBalanceText, balance + amount);
    ShowProjection(request.projectedTotal);
    GameUtility::SetMoneyText(changeText, projectionChange);
    GameUtility::SetMoneyText(newProjectionText, request.projectedTotal + projectionChange);
}

void TransactionPopup::ShowProjection(Money shown) {
    GameUtility::SetMoneyText(projectionText, shown);
    GameUtility::SetChangeDirectionText(projectionLabel, shown > 0, true);
}

void TransactionPopup::CheckLimit() {
    const ConfirmationOptions& options = request.options;
    // The limit is a negative balance. With a limit of -100, a balance of 20 and an amount of
    // -150, the shortfall is -100 - 20 + 150 = 30, which is refused; a shortfall of exactly 0
    // still passes.
    const Money shortfall = FinanceLedger::kOverdraftLimit - balance - amount;
    // The limit holds back what takes the team further into the red: what costs nothing now or per race, such as
    // letting someone go without severance, passes even where a settlement has already taken it past the limit.
    const bool isWithin = options.skipLimit || shortfall <= 0 || (amount >= 0 && projectionChange >= 0);
    overLimitGroup->SetActive(!isWithin);
    amountObject->SetActive(isWithin && amount != 0);
    changeObject->SetActive(isWithin && projectionChange != 0);
    confirmButton->SetActive(isWithin);
    // A refusal hides the confirm button, so cancel shows even with noCancel, or the player would
    // have neither.
    cancelButton->SetActive(!isWithin || !options.noCancel);
    // OnConfirm turns both buttons off for the count, and they would stay off for the next
    // request.
    confirmButton->SetInteractable(true);
    cancelButton->SetInteractable(true);
    titleText->SetColour(GetCategoryColour(isWithin ? options.colour : TransactionColour::Warning));
    bodyText->SetActive(!isWithin || !options.body.empty());

    if (isWithin) {
        titleText->SetText(options.title.empty() ? Localisation::GetText("Transaction.Title") : options.title);
        bodyText->SetText(options.body);
        return;
    }
    LocalisedText::SetText("Transaction.Refused.Title", titleText);
    // TextArgs::amount is shared, so each text is set right after its own value: first the limit
    // as a positive size, then the shortfall.
    TextArgs::amount = -FinanceLedger::kOverdraftLimit;
    LocalisedText::SetText("Transaction.Refused.Body", bodyText);
    TextArgs::amount = shortfall;
    LocalisedText::SetText("Transaction.Shortfall", shortfallText);
}

void TransactionPopup::OnConfirm() {
    // With nothing to count, the answer goes out at once, without the sound or the wait.
    if (amount == 0 && projectionChange == 0) return Finish(request.onConfirmed);
    confirmButton->SetInteractable(false);
    cancelButton->SetInteractable(false);
    StartCoroutine(CountUp());
}

Coroutine TransactionPopup::CountUp() {
    constexpr float kDelaySeconds = 1, kCountSeconds = 1, kHoldSeconds = 0.9f;
    if (amount != 0) balanceAnimator->SetTrigger("Pulse");
    if (projectionChange != 0) projectionAnimator->SetTrigger("Pulse");
    AudioManager::get_Instance().sponsorCue->PlayRandom();
    counted.Reset(false, EaseType::CubicInOut, 0, 1, kDelaySeconds, kCountSeconds);
    while (counted.IsAnimating()) {
        co_await NextFrame();
        counted.Update();
        // Only the share is a float: the sums need all their digits.
        const double share = counted.GetValue();
        // Starts from the opening balance on each frame, so rounding does not add up. With 1000
        // and an amount of -301, a share of 0.5 shows 1000 - 151 = 849, and a share of 1 lands on
        // 699.
        GameUtility::SetMoneyText(balanceText, balance + std::llround(share * static_cast<double>(amount)));
        ShowProjection(request.projectedTotal + std::llround(share * static_cast<double>(projectionChange)));
    }
    co_await WaitRealSeconds(kHoldSeconds);
    Finish(request.onConfirmed);
}

// Takes the answer by value, since hiding can lead to OnDisable, which empties the request and its
// callbacks. Hiding comes first, so that an answer which opens this popup again does not have it
// hidden straight after.
void TransactionPopup::Finish(std::function<void()> answer) {
    Hide();
    CallOnce(answer);
}

}  // namespace undercut
