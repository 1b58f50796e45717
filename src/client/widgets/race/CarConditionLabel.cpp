/*
 * Shows a car's condition as a percentage, a coloured fill, a line of text and a warning. Refresh
 * reads the car's state afresh on each call and takes its colour from GetColourFor, which can also
 * be used on its own.
 */
#include "client/widgets/race/CarConditionLabel.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarConditionLabel);

void CarConditionLabel::Wire(Fields& fields) {
    WIRE(fields, valueText, outlookText, colourGraphic, warningObject);
}

Color CarConditionLabel::GetColourFor(float condition) {
    using namespace UiPalette;
    constexpr std::array kBandColours{Condition0, Condition1, Condition2, Condition3, Condition4, Condition5};
    // The band is used as an index, so it must lie between 0 and 5, and the colours must stay in
    // band order.
    return At(kBandColours, CarConditionTimeCost::GetConditionBand(condition));
}

void CarConditionLabel::Refresh() {
    constexpr float kWarningCondition = 0.2f;

    const CarConditionTimeCost& health = car->timeCosts->carCondition;
    // A car that is out of the race will not be repaired, whatever its state.
    const bool atRisk = health.NeedsService() && !car->drivingStateMachine->IsInRetirementStates();
    valueText->SetText(GameUtility::FormatPercent(false, false, health.condition, 0));
    LocalisedText::SetText(atRisk ? "Race.Gauge.MayFail" : "Race.Gauge.Condition", outlookText);
    SetProperty("atRisk", atRisk);
    colourGraphic->SetColour(GetColourFor(health.condition));
    GameUtility::SetImageFill(colourGraphic, health.condition);
    // Depends on the condition alone and includes the limit itself. A retired car at 0.1 still
    // shows the warning, although its text is the plain condition one.
    warningObject->SetActive(health.condition <= kWarningCondition);
}

}  // namespace undercut
