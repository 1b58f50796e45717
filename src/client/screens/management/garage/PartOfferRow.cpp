/*
 * Shows one part for sale next to the one on the car and starts its purchase. PartOffersScreen
 * fills the row with SetOffer and then marks it with HighlightIf; OnBuy passes the offer on with a
 * callback that opens the fitting screen, where the pending purchase is picked up.
 */
#include "client/screens/management/garage/PartOfferRow.h"

#include "client/screens/management/upgrades/UpgradeDetailScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "client/widgets/labels/SmallLabels.h"
#include "model/car/CarPart.h"
#include "model/car/offers/PartOffers.h"
#include "model/game/Game.h"

namespace undercut {

REGISTER_BEHAVIOUR(PartOfferRow);

void PartOfferRow::Wire(Fields& fields) {
    WIRE(fields, slotView, gradeLabel, priceText, buyButton, lockedButton);
    buyButton->OnClick(*this, &PartOfferRow::OnBuy);
    lockedButton->OnClick(*this, [] { UpgradeDetailScreen::Open(UpgradeId::SupplierNetwork); });
}

void PartOfferRow::SetOffer(std::shared_ptr<PartOffer> shown, const CarPart& currentPart) {
    offer = std::move(shown);
    slotView->ShowComparison(*offer->part, currentPart);
    gradeLabel->SetValue(offer->grade);
    priceText->SetText(GameUtility::FormatCurrencyLong(offer->GetPrice()));
    // Just one of the two buttons shows; the locked one leads to the upgrade's details instead of
    // a purchase.
    buyButton->SetActive(!offer->isTaken);
    lockedButton->SetActive(offer->isTaken);
}

void PartOfferRow::HighlightIf(CarPartType type) {
    // A row that has been disabled holds no offer and is left unmarked.
    SetProperty("marked", offer && offer->part->type == type);
}

void PartOfferRow::OnDisable() {
    slotView->ResetAnimations();
    offer.reset();
}

void PartOfferRow::OnBuy() {
    Game::Current().partOffers->Buy(offer, [] { UiManager::get_Instance().ShowScreen(Screens::kPartFitting); });
}

}  // namespace undercut
