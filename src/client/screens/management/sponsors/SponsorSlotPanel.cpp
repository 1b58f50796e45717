/*
 * Shows one sponsor slot in one of four states: a deal, waiting offers, no offers, or locked.
 * Setup works out the state anew on each call, while the owning screen attaches its own listeners
 * to the public toggle and offers button.
 */
#include "client/screens/management/sponsors/SponsorSlotPanel.h"

#include "base/Lists.h"
#include "client/screens/management/upgrades/UpgradeDetailScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/sponsors/SponsorPaymentRow.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(SponsorSlotPanel);

void SponsorSlotPanel::Wire(Fields& fields) {
    WIRE(fields, toggle, offersButton, dealView, offerCountText, noOffersObject, upgradeButton, animator);
    upgradeButton->OnClick(*this, [] { UpgradeDetailScreen::Open(UpgradeId::HospitalitySuite); });
}

void SponsorSlotPanel::Setup(const SponsorManager& sponsors, int slot) {
    const auto deal = sponsors.GetSlot(slot);
    // A deal takes precedence over the lock, so a signed slot shows its deal even if it counts as
    // locked. Without a deal, an unlocked slot with 0 offers shows the no-offers object.
    const bool isLocked = !deal && SponsorManager::IsSlotLocked(slot);
    const bool isOpen = !deal && !isLocked;
    const int offerCount = Count(sponsors.GetDealsForSlot(slot));

    // Switched off silently, so the owner's listener does not run during setup, and a later switch
    // to on counts as a change.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetActive(deal != nullptr);
    offersButton->SetActive(isOpen && offerCount > 0);
    noOffersObject->SetActive(isOpen && offerCount == 0);
    upgradeButton->SetActive(isLocked);

    if (deal) dealView->SetDeal(*deal);
    TextArgs::number = offerCount;
    LocalisedText::SetText(Localisation::GetCountKey("Sponsors.Offers", offerCount), offerCountText);
}

void SponsorSlotPanel::PlaySelectTrigger() {
    animator->SetTrigger("Pulse");
}

}  // namespace undercut
