#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class DriverCarSummaryPanel;
class EnumValueLabel;
class PersonCard;
class RatingGauge;
class TintedTextureImage;

/// A card that sums up one driver's car, and leads to its parts.
class DriverCarSummary : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(Driver& shown);

private:
    void OnClick();

    Ref<Label> titleText;
    Ref<PersonCard> personCard;
    Ref<Button> button, partsButton;
    Ref<DriverCarSummaryPanel> detailPanel;
    Ref<RatingGauge> rankGauge;
    Ref<EnumValueLabel> ratingLabel;
    Ref<TintedTextureImage> textureImage;
    Ref<Driver> driver;
};

}  // namespace undercut
