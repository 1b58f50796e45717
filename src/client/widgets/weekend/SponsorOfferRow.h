#pragma once

#include "base/Color.h"
#include "engine/UiFwd.h"

namespace undercut {

class SponsorDeal;
class SponsorLogo;

/// A sponsor's result target and what it pays for each session, and afterwards whether it was met.
class SponsorOfferRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void ShowEmpty();
    void ShowDeal(const SponsorDeal& deal);
    void ShowOutcome(const SponsorDeal& deal, bool met);

private:
    void SetTextColour(Color colour);

    Ref<SponsorLogo> logo;
    Ref<Label> targetText;
    Ref<Label> amountText;
    Ref<GameObject> emptyObject;
    Ref<GameObject> dealObject;
};

}  // namespace undercut
