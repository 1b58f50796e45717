#pragma once

#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

#include <memory>

namespace undercut {

class CarPart;
class CarPartSlotView;
class EnumValueLabel;
class PartOffer;

/// A part for sale against the one on the car, with its price on the button that buys it.
class PartOfferRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetOffer(std::shared_ptr<PartOffer> shown, const CarPart& currentPart);
    const PartOffer* GetOffer() const { return offer.get(); }
    void HighlightIf(CarPartType type);

protected:
    void OnDisable() override;

private:
    void OnBuy();

    Ref<CarPartSlotView> slotView;
    Ref<EnumValueLabel> gradeLabel;
    Ref<Label> priceText;
    Ref<Button> buyButton;
    Ref<Button> lockedButton;  // In its place for an offer that is held back.
    std::shared_ptr<PartOffer> offer;
};

}  // namespace undercut
