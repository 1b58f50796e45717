/*
 * Switches a row between an empty state and a sponsor's deal, and colours the deal's texts once
 * its outcome is known. ShowOutcome builds on ShowDeal, so it can be called without showing the
 * deal first.
 */
#include "client/widgets/weekend/SponsorOfferRow.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/SmallImages.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorTable.h"

namespace undercut {

REGISTER_BEHAVIOUR(SponsorOfferRow);

void SponsorOfferRow::Wire(Fields& fields) {
    WIRE(fields, logo, targetText, amountText, emptyObject, dealObject);
}

void SponsorOfferRow::ShowEmpty() {
    emptyObject->SetActive(true);
    dealObject->SetActive(false);
}

void SponsorOfferRow::ShowDeal(const SponsorDeal& deal) {
    const Sponsor& sponsor = *deal.sponsor;
    emptyObject->SetActive(false);
    dealObject->SetActive(true);
    logo->SetSponsor(sponsor);
    targetText->SetText(GameUtility::GetOrdinalPhrase(sponsor.GetDefinition().targetPosition));
    amountText->SetText(GameUtility::FormatCurrencyLong(sponsor.GetHalfPaymentB()));
    // Clears the colour that an earlier outcome may have left on a reused row.
    SetTextColour(UiPalette::Neutral);
}

void SponsorOfferRow::ShowOutcome(const SponsorDeal& deal, bool met) {
    // This has to come before the colour is set, because ShowDeal ends by making both texts
    // neutral.
    ShowDeal(deal);
    SetTextColour(met ? UiPalette::Positive : UiPalette::Negative);
}

void SponsorOfferRow::SetTextColour(Color colour) {
    targetText->SetColour(colour);
    amountText->SetColour(colour);
}

}  // namespace undercut
