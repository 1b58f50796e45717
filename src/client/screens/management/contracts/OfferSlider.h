#pragma once

#include <functional>

#include "engine/UiFwd.h"

namespace undercut {

class ContractTalks;
class OptionSelector;
struct ContractTerms;

/// The four terms of an offer, over a gauge of how the last one compared with the driver's demand.
class OfferSlider : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Also starts the few seconds in which the driver weighs the team up, and no offer is heard. Talks that go on
    /// after a visit to the options keep the terms chosen, and are weighed up only if that was cut short.
    void Setup(const ContractTalks& talks, bool goesOn = false);
    void ShowEvaluation(float score);
    ContractTerms GetOffer() const;
    bool IsIdle() const { return idle; }

    std::function<void()> onChanged;     // A term has changed.
    std::function<void()> onConsidered;  // The driver is ready to listen.

private:
    Coroutine Consider(float demand, float seconds);

    Ref<OptionSelector> statusSelector, wageSelector, lengthSelector, feeSelector;
    Ref<Slider> evaluationBar, demandBar;
    Ref<Label> statusText;
    Ref<Label> lengthHintText;  // How long the driver wants the contract to run.
    Ref<GameObject> busyObject, hintObject;

    bool idle = true;
};

}  // namespace undercut
