#include "client/widgets/race/CarConditionLabel.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarConditionLabel);

void CarConditionLabel::Wire(Fields& fields) {
    WIRE(fields, valueText, outlookText, colourGraphic, warningObject);
}

Color CarConditionLabel::GetColourFor(float condition) {
    using namespace UiPalette;
    constexpr std::array kBandColours{Condition0, Condition1, Condition2, Condition3, Condition4, Condition5};
    return At(kBandColours, CarConditionTimeCost::GetConditionBand(condition));
}

void CarConditionLabel::Refresh() {
    constexpr float kWarningCondition = 0.2f;

    const CarConditionTimeCost& health = car->timeCosts->carCondition;
    valueText->SetText(GameUtility::FormatPercent(false, false, health.condition, 0));
    LocalisedText::SetText(health.NeedsService() ? "Race.Gauge.MayFail" : "Race.Gauge.Condition", outlookText);
    SetProperty("atRisk", health.NeedsService());
    colourGraphic->SetColour(GetColourFor(health.condition));
    GameUtility::SetImageFill(colourGraphic, health.condition);
    warningObject->SetActive(health.condition <= kWarningCondition);
}

}  // namespace undercut
