/*
 * Presents a driver's answer to an offer whose outcome is settled before the popup opens.
 * `ShowResult` fills in the texts and markers and starts `Play`, which moves the score gauge from
 * the previous score to the new one. Until that coroutine ends, the outcome group is transparent
 * and the continue button inactive. `OnContinue` then hides the popup and hands control back
 * through the callback given to `ShowResult`.
 */
#include "client/screens/management/contracts/AnimatedProgressPopup.h"

#include <utility>

#include "client/ui/AnimatedValue.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/people/PersonCard.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/ContractTalks.h"
#include "model/text/TextArgs.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

// The first test wins whether or not the offer was accepted. After that the count picks the
// ending: a refusal with one of three attempts left gives "Offer.Outcome.Refused.One", and with
// two left "Offer.Outcome.Refused.Many".
std::string GetOfferOutcomeKey(const ContractTalks& talks, bool accepted) {
    const int left = talks.GetAttemptsLeft();
    if (left == talks.GetMaxAttempts()) return "Offer.Outcome.FirstTime";
    const std::string stem = accepted ? "Offer.Outcome.Accepted." : "Offer.Outcome.Refused.";
    return stem + (left == 0 ? "None" : left == 1 ? "One" : "Many");
}

}  // namespace

REGISTER_BEHAVIOUR(AnimatedProgressPopup);

void AnimatedProgressPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, personCard, scoreGauge, thresholdGauge, statusText, outcomeText, messageText, attemptMarkers,
         outcomeGroup, continueButton);
    continueButton->OnClick(*this, [this] { OnContinue(); });
}

void AnimatedProgressPopup::ShowResult(const ContractTalks& talks, bool accepted, float startScore,
                                       std::function<void()> onClosed) {
    const int left = talks.GetAttemptsLeft();
    resultCallback = std::move(onClosed);
    ShowPanel();
    personCard->SetPerson(talks.GetDriver());
    // Set before the texts are fetched, so that they can refer to this driver.
    TextArgs::subject = talks.GetDriver();
    outcomeText->SetText(GameUtility::StripTags(Localisation::GetText(GetOfferOutcomeKey(talks, accepted))));
    LocalisedText::SetText(accepted   ? "Offer.Next.Accepted"
                           : left > 0 ? "Offer.Next.TryAgain"
                                      : "Offer.Next.Over",
                           messageText);
    thresholdGauge->SetValue(talks.GetDemand());
    attemptMarkers->SetProperty("count", talks.GetMaxAttempts());
    // If a refusal leaves two attempts, the markers show three here, and `Play` drops them to two
    // at the end.
    attemptMarkers->SetProperty("remaining", accepted ? left : left + 1);  // A refusal is not given away yet.
    attemptMarkers->SetProperty("agreed", false);

    // A run that is still going would write to the same gauge and texts as the new one.
    StopAllCoroutines();
    StartCoroutine(Play(startScore, talks.GetScore(), accepted, left));
}

Coroutine AnimatedProgressPopup::Play(float from, float score, bool accepted, int attemptsLeft) {
    constexpr float kDelaySeconds = 0.75f;
    constexpr float kSeconds = 2.5f;

    ShowStatus("Offer.Status.Evaluating", UiPalette::ProgressText);
    outcomeGroup->SetAlpha(0);
    continueButton->SetActive(false);
    scoreGauge->SetValue(from);
    AnimatedValue gauge;
    gauge.Reset(false, EaseType::CubicOut, from, score, kDelaySeconds, kSeconds);
    while (gauge.IsAnimating()) {
        gauge.Update();
        scoreGauge->SetValue(gauge.GetValue());
        // An acceptance is told as soon as the gauge reaches the threshold, while it may still be
        // climbing. A refusal stays on "Evaluating" until the gauge has stopped.
        if (accepted && gauge.GetValue() >= thresholdGauge->GetValue())
            ShowStatus("Offer.Status.Accepted", UiPalette::Positive);
        co_await NextFrame();
    }

    // Set again after the loop, so that the final status does not depend on the gauge having
    // crossed the threshold in a frame that was drawn.
    ShowStatus(accepted ? "Offer.Status.Accepted" : "Offer.Status.Refused",
               accepted ? UiPalette::Positive : UiPalette::Negative);
    attemptMarkers->SetProperty("remaining", attemptsLeft);
    attemptMarkers->SetProperty("agreed", accepted);
    outcomeGroup->SetAlpha(1);
    continueButton->SetActive(true);
}

void AnimatedProgressPopup::ShowStatus(std::string_view key, Color colour) {
    LocalisedText::SetText(key, statusText);
    statusText->SetColour(colour);
}

void AnimatedProgressPopup::OnContinue() {
    // The member is emptied before the callback runs, so a second click finds nothing to call, and
    // a callback that opens this popup again can store a new one without losing it. It may also be
    // empty because the scene has switched.
    const auto callback = std::exchange(resultCallback, nullptr);
    Hide();
    if (callback) callback();
}

}  // namespace undercut
