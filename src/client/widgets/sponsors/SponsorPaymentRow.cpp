/*
 * Shows a sponsor deal, or an offer, in two nested parts. SponsorPaymentRow switches between its
 * terms and an empty state, and passes the deal on to a SponsorDealView for the logo and duration.
 * The money comes from the sponsor while the name, category, appeal and target come from its
 * definition, so the deal itself matters only for its state and the races left.
 */
#include "client/widgets/sponsors/SponsorPaymentRow.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/SmallImages.h"
#include "client/widgets/gauges/PipBar.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorTable.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(SponsorDealView);
REGISTER_BEHAVIOUR(SponsorPaymentRow);

void SponsorDealView::Wire(Fields& fields) {
    WIRE(fields, logo, remainingText);
}

void SponsorDealView::SetDeal(const SponsorDeal& deal) {
    logo->SetSponsor(*deal.sponsor);
    const bool isOffer = deal.GetState() == SponsorDeal::State::Offered;
    // An offer has not begun to run, so it shows the full length from the definition; a deal shows
    // what remains. The count also goes into TextArgs for the text written below.
    const int races = TextArgs::number = isOffer ? deal.sponsor->GetDefinition().dealLength : deal.GetRemaining();
    const std::string key = Localisation::GetCountKey(isOffer ? "Sponsors.Length" : "Sponsors.Left", races);
    // Nothing left replaces the counted text: 3 races use the counted key, 0 uses the ended one.
    LocalisedText::SetText(races > 0 ? key : "Sponsors.Ended", remainingText);
}

void SponsorPaymentRow::Wire(Fields& fields) {
    WIRE(fields, termsObject, emptyObject, dealView, nameText, categoryText, upfrontText, perRaceText, targetText,
         resultBonusText, appealPips);
}

void SponsorPaymentRow::SetDeal(const SponsorDeal& deal) {
    constexpr int kMaxAppeal = 6;
    const Sponsor& sponsor = *deal.sponsor;
    const SponsorDefinition& terms = sponsor.GetDefinition();
    // Undoes an earlier Clear, so a row can go from empty to filled again.
    termsObject->SetActive(true);
    emptyObject->SetActive(false);
    dealView->SetDeal(deal);
    LocalisedText::SetText(terms.GetNameKey(), nameText);
    LocalisedText::SetText(terms.GetCategoryKey(), categoryText);
    appealPips->SetValue(terms.requiredAppeal, kMaxAppeal);

    // A term that the sponsor does not offer keeps its place as a greyed minus, so the columns
    // still line up from row to row. The text argument is built before the call even when it goes
    // unused.
    const auto write = [](Label& label, bool applies, const std::string& text, Color colour = UiPalette::Positive) {
        label.SetText(applies ? text : UiPalette::MinusText);
        label.SetColour(applies ? colour : UiPalette::Disabled);
    };
    write(*upfrontText, sponsor.HasPaymentA(), GameUtility::FormatCurrencyLong(sponsor.GetPaymentA()));
    write(*perRaceText, sponsor.HasBonus(), GameUtility::FormatCurrencyLong(sponsor.GetBonusAmount()));
    write(*resultBonusText, sponsor.HasPaymentB(), GameUtility::FormatCurrencyLong(sponsor.GetPaymentB()));
    // The target is the finish that earns the result bonus, so the two appear or vanish together.
    // It is held to 1 or more, since an ordinal needs a place: a stored 0 reads as first.
    write(*targetText, sponsor.HasPaymentB(), GameUtility::GetOrdinalPhrase(std::max(terms.targetPosition, 1)),
          UiPalette::Neutral);
}

// Only swaps the two objects; the old terms stay in the hidden labels until the next SetDeal
// overwrites them.
void SponsorPaymentRow::Clear() {
    termsObject->SetActive(false);
    emptyObject->SetActive(true);
}

}  // namespace undercut
