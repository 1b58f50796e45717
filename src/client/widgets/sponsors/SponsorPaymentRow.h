#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class PipBar;
class SponsorDeal;
class SponsorLogo;

/// A sponsor's logo, and how long its deal or offer runs.
class SponsorDealView : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetDeal(const SponsorDeal& deal);

private:
    Ref<SponsorLogo> logo;
    Ref<Label> remainingText;
};

/// The terms of a deal or an offer.
class SponsorPaymentRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetDeal(const SponsorDeal& deal);
    void Clear();

private:
    Ref<GameObject> termsObject, emptyObject;
    Ref<SponsorDealView> dealView;
    Ref<Label> nameText, categoryText;
    Ref<Label> upfrontText, perRaceText, targetText, resultBonusText;
    Ref<PipBar> appealPips;
};

}  // namespace undercut
