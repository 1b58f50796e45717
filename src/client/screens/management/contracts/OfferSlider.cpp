/*
 * Lets the player set the four terms of an offer and reads them back as one `ContractTerms`.
 * `Setup` fills the selectors from the talks and starts `Consider`, which lowers the demand bar
 * into place while `idle` is false. When that is over, `onConsidered` tells the owner that an
 * offer can be made. The owner rates the terms and passes the score to `ShowEvaluation`.
 */
#include "client/screens/management/contracts/OfferSlider.h"

#include "base/Lists.h"
#include "base/Time.h"
#include "client/ui/AnimatedValue.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/controls/OptionSelector.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/ContractTalks.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/team/Team.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

/// Starts on the middle entry, or the lower of the middle two, unless it keeps the entry chosen before.
template <class Options, class Wording>
void BindOfferTerm(OptionSelector& selector, const Options& options, const std::function<void()>& onChanged,
                   Wording word, bool keepsChoice) {
    std::vector<std::string> labels;
    for (const auto& option : options) labels.push_back(word(option));
    // The list may be shorter than the one the index was chosen from, so a kept index must still
    // fit. Otherwise five options start at index 2 and four at index 1.
    const bool canKeep = keepsChoice && selector.GetIndex() < Count(options);
    selector.BindItems(std::vector(options.begin(), options.end()), onChanged, std::move(labels),
                       canKeep ? selector.GetIndex() : (Count(options) - 1) / 2);
}

}  // namespace

REGISTER_BEHAVIOUR(OfferSlider);

void OfferSlider::Wire(Fields& fields) {
    WIRE(fields, statusSelector, wageSelector, lengthSelector, feeSelector, evaluationBar, demandBar, statusText,
         lengthHintText, busyObject, hintObject);
}

void OfferSlider::Setup(const ContractTalks& talks, bool goesOn) {
    constexpr float kConsiderSeconds = 4;
    constexpr float kSecondsPerAttempt = 0.5f;

    Driver& driver = talks.GetDriver();
    const auto asMoney = [](Money amount) { return GameUtility::FormatCurrencyLong(amount); };
    BindOfferTerm(*wageSelector, talks.GetWageSteps(), onChanged, asMoney, goesOn);
    BindOfferTerm(*feeSelector, talks.GetFeeSteps(), onChanged, asMoney, goesOn);
    BindOfferTerm(
        *statusSelector, ContractTalks::kStatusOptions, onChanged,
        [](DriverStatus status) { return Localisation::GetEnumText(status); }, goesOn);
    const TeamDriverTransfers& transfers = *Game::PlayerTeam().driverTransfers;
    BindOfferTerm(
        *lengthSelector, ContractTalks::kLengthOptions, onChanged,
        [&](int length) {
            // `TextArgs` is shared, so the year is set for each option immediately before its
            // label is fetched. The lambda may capture by reference because it is used only while
            // the labels are built.
            TextArgs::number = transfers.GetSigningEndYear(driver, length);
            return Localisation::GetText("Person.Term.Until");
        },
        goesOn);
    LocalisedText::SetText(driver.IsInPlayerTeam() ? "Offer.Considering.Own" : "Offer.Considering.Other", statusText);
    // The labels above have left the year of the last length option here, so it must be set again
    // for the hint.
    TextArgs::number = transfers.GetSigningEndYear(driver, driver.contract.GetPreferredLength());
    LocalisedText::SetText("Offer.Hint.LengthWanted", lengthHintText);
    ShowEvaluation(0);

    // A driver who has finished weighing the team up does not do it again.
    if (goesOn && idle) return;
    // A run that was cut short has left `idle` false, and starts again from the beginning with its
    // full time.
    StopAllCoroutines();
    // With three attempts at most, the driver considers for 4 + 0.5 * 3 = 5.5 seconds.
    StartCoroutine(Consider(talks.GetDemand(),
                            kConsiderSeconds + kSecondsPerAttempt * static_cast<float>(talks.GetMaxAttempts())));
}

void OfferSlider::ShowEvaluation(float score) {
    evaluationBar->SetValue(score);
}

ContractTerms OfferSlider::GetOffer() const {
    // The types asked for must match those of the items bound in `Setup`. Wage and fee are both
    // `Money`, so the compiler would not notice if they were swapped.
    return ContractTerms::ForDriver(wageSelector->GetSelectedItem<Money>(), feeSelector->GetSelectedItem<Money>(),
                                    statusSelector->GetSelectedItem<DriverStatus>(),
                                    lengthSelector->GetSelectedItem<int>());
}

Coroutine OfferSlider::Consider(float demand, float seconds) {
    constexpr float kDelaySeconds = 0.2f;
    constexpr float kSettleSeconds = 3;
    constexpr float kHintAfterSeconds = 3;

    idle = false;
    busyObject->SetActive(true);
    hintObject->SetActive(false);
    // The bar starts full, at the value from which the animation sets out, and eases down to the
    // demand.
    demandBar->SetNormalisedValue(1);
    AnimatedValue shown;
    shown.Reset(false, EaseType::CubicOut, demandBar->GetMaximum(), demand, kDelaySeconds, kSettleSeconds);
    // The hint comes three seconds in, a moment before the bar has settled.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
        shown.Update();
        demandBar->SetValue(shown.GetValue());
        if (elapsed > kHintAfterSeconds) hintObject->SetActive(true);
        co_await NextFrame();
    }
    // The loop ends by elapsed time and not by the state of the animation, so the exact demand is
    // set once more.
    demandBar->SetValue(demand);

    // Must come before `onConsidered`, since the owner checks `IsIdle` in that callback to decide
    // whether continue is available.
    idle = true;
    busyObject->SetActive(false);
    onConsidered();
}

}  // namespace undercut
