#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/people/sponsors/SponsorManager.h"

#include <array>

namespace undercut {

class SponsorPaymentRow;
class SponsorSlotPanel;
class SponsorSummaryWidget;
class TintedTextureImage;

/// The team's six sponsor slots, and in their place the offers for one of them.
class SponsorsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;
    bool GoHomeOnBack() override;

    /// Draws the eye to a deal that has just been signed.
    void SelectSlot(int slot);

private:
    enum class Mode { Slots = 0, Offers = 1 };

    void SetMode(Mode newMode);
    void RefreshSlots();
    void OpenOffersForSlot(int slot);
    void OnOfferSelected(SponsorDeal* offer);

    Ref<GameObject> slotsView, offersView;
    Ref<Label> teamNameText;
    Ref<Graphic> teamTint;
    Ref<TintedTextureImage> teamImage;
    Ref<SponsorSummaryWidget> summary;
    Ref<SponsorPaymentRow> paymentRow;
    std::array<Ref<SponsorSlotPanel>, SponsorManager::kSlotCount> slotPanels;
    std::array<Ref<SponsorPaymentRow>, SponsorManager::kMaxOffersPerSlot> offerRows;
    std::array<Ref<Toggle>, SponsorManager::kMaxOffersPerSlot> offerToggles;

    Mode mode = Mode::Slots;
    int selectedSlot = 0;
    Ref<SponsorDeal> selectedOffer;
};

}  // namespace undercut
