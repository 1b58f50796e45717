/*
 * Runs two panels for a team short of money: a notice with the balance and the debt countdown, and
 * a popup in which the player ticks people to release. A change of tick makes the popup add the
 * ticked wages to the projected total, and the confirm button works once the sum reaches 0. Both
 * take a callback on Show; the notice runs it when confirmed, while the popup passes it on with
 * the post that Confirm sends.
 */
#include "client/screens/management/finance/DebtPopups.h"

#include <utility>

#include "base/Lists.h"
#include "base/Math.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(NoticePanel);
REGISTER_BEHAVIOUR(DebtReliefCard);
REGISTER_BEHAVIOUR(DebtReliefPopup);

void NoticePanel::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, confirmButton, balanceText, projectionText, countdownText, countdownPips);
}

void NoticePanel::Awake() {
    AnimatedPanel::Awake();
    confirmButton->OnClick(*this, [this] {
        Hide();
        CallOnce(onClosed);
    });
}

void NoticePanel::Show(std::function<void()> callback) {
    const FinanceLedger& ledger = *Game::Current().finance;
    onClosed = std::move(callback);
    GameUtility::SetMoneyText(balanceText, ledger.GetBalance());
    GameUtility::SetMoneyText(projectionText, ledger.GetProjectedTotal());
    countdownPips->SetProperty("value", ledger.GetDebtCountdown());
    // A countdown of 3 picks the Many text and one of 1 the One text, but a season that ends first
    // overrides both.
    TextArgs::number = ledger.GetDebtCountdown();
    // Neither the last chance nor the races left would hold when the season ends before the countdown does.
    const char* countdownKey = ledger.IsDebtCountdownCutShort() ? "Debt.Countdown.SeasonEnds"
                               : TextArgs::number < 2           ? "Debt.Countdown.One"
                                                                : "Debt.Countdown.Many";
    LocalisedText::SetText(countdownKey, countdownText);
    ShowPanel();
}

void DebtReliefCard::Wire(Fields& fields) {
    WIRE(fields, toggle, portrait, nameText, roleText, wageText);
}

void DebtReliefCard::SetPerson(Person& newPerson) {
    person = newPerson;
    portrait->SetPerson(newPerson);
    nameText->SetLiteralText(newPerson.displayName);
    LocalisedText::SetText(dynamic_cast<Driver*>(&newPerson) ? "Sender.Driver" : "Sender.Staff", roleText,
                           {.gender = newPerson.gender});
    wageText->SetText(GameUtility::FormatCurrencyLong(newPerson.GetContract().amount));
    // Clears a tick left from an earlier showing. It does so without notifying, so that
    // Recalculate does not run while the cards are still being filled; Show calls it once at the
    // end.
    toggle->SetIsOnWithoutNotify(false);
}

Money DebtReliefCard::GetReleaseSaving() const {
    return toggle->IsOn() ? person->GetContract().amount : 0;
}

void DebtReliefCard::ReleaseIfTicked() {
    if (!toggle->IsOn()) return;
    Team& team = Game::PlayerTeam();
    if (auto* driver = dynamic_cast<Driver*>(person.Get())) team.driverTransfers->ReleaseDriver(*driver);
    if (auto* member = dynamic_cast<StaffMember*>(person.Get())) team.staffRoster->DismissStaff(*member, true);
}

void DebtReliefPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, confirmButton, cards, amountText, balanceText, shortfallHint, coveredHint);
}

void DebtReliefPopup::Awake() {
    AnimatedPanel::Awake();
    confirmButton->OnClick(*this, &DebtReliefPopup::Confirm);
    for (const auto& card : cards) card->toggle->OnChanged(*this, [this] { Recalculate(false); });
}

void DebtReliefPopup::Show(std::function<void()> callback) {
    const Team& team = Game::PlayerTeam();
    continuation = std::move(callback);
    // The wired list needs at least Team::kDriverCount plus Team::kStaffCount cards, as the staff
    // are placed right after the drivers.
    for (int seat = 0; seat < Team::kDriverCount; ++seat) At(cards, seat)->SetPerson(team.GetSeatedDriver(seat));
    for (int slot = 0; slot < Team::kStaffCount; ++slot)
        At(cards, Team::kDriverCount + slot)->SetPerson(Required(team.GetStaff(slot)));
    GameUtility::SetMoneyText(balanceText, Game::Current().finance->GetBalance());
    Recalculate(true);
    ShowPanel();
}

void DebtReliefPopup::Recalculate(bool immediate) {
    constexpr float kEaseSeconds = 0.6f;
    // With a projection of -500, ticking wages of 200 and 350 gives 50, so the button and the
    // covered hint come on at once while the shown figure still eases towards 50.
    Money total = Game::Current().finance->GetProjectedTotal();
    for (const auto& card : cards) total += card->GetReleaseSaving();
    shownTotal.AnimateTo(immediate, EaseType::SineOutIn, static_cast<float>(total), 0, kEaseSeconds);
    confirmButton->SetInteractable(total >= 0);
    shortfallHint->SetActive(total < 0);
    coveredHint->SetActive(total >= 0);
}

void DebtReliefPopup::Update() {
    AnimatedPanel::Update();
    shownTotal.Update();
    // The figure is rounded from a float for show; the test that enables the button uses the Money
    // total itself.
    GameUtility::SetMoneyText(amountText, Math::RoundToInt(shownTotal.GetValue()));
}

void DebtReliefPopup::Confirm() {
    Hide();
    for (const auto& card : cards) card->ReleaseIfTicked();
    // The exchange empties continuation as it is handed over, so the popup does not keep a
    // callback that now goes with the post.
    Game::Current().tweetFeed->Post(FeedCategory::DebtCleared, {}, std::exchange(continuation, nullptr));
}

}  // namespace undercut
