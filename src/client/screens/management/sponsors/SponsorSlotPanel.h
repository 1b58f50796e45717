#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class SponsorDealView;
class SponsorManager;

/// One of the six places for a sponsor: its deal, the offers that wait for it, or why it is empty.
class SponsorSlotPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(const SponsorManager& sponsors, int slot);
    void PlaySelectTrigger();

    Ref<Toggle> toggle;  // On show while there is a deal.
    Ref<Button> offersButton;

private:
    Ref<SponsorDealView> dealView;
    Ref<Label> offerCountText;
    Ref<GameObject> noOffersObject;
    Ref<Button> upgradeButton;  // On show while the slot is locked.
    Ref<Animator> animator;
};

}  // namespace undercut
