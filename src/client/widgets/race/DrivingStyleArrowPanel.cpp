/*
 * Shows the tyre set on a car and remembers which one it drew. Refresh reads everything through
 * the car, so SetCar has to come first; HasTyreSetChanged then tells a caller whether the drawn
 * set is still the fitted one.
 */
#include "client/widgets/race/DrivingStyleArrowPanel.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/gauges/TyreCompoundIcon.h"
#include "client/widgets/images/SpriteImages.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/tyres/TyreSet.h"

namespace undercut {

REGISTER_BEHAVIOUR(DrivingStyleArrowPanel);

void DrivingStyleArrowPanel::Wire(Fields& fields) {
    WIRE(fields, tyreIcon, wornWarning, tyreNameText, conditionText, arrow);
}

void DrivingStyleArrowPanel::Refresh() {
    constexpr float kWornCondition = 0.15f;
    tyreSet = car->pitState->current;
    tyreIcon->ShowTyreSet(*tyreSet);
    tyreNameText->SetText(tyreSet->GetName());
    conditionText->SetText(tyreSet->GetConditionText());
    // The limit is inclusive: a condition of exactly 0.15 already shows the warning.
    wornWarning->SetActive(tyreSet->condition <= kWornCondition);
    arrow->SetFromCar(*car);
    arrow->SetActive(car->timeCosts->GetDrivingStyleMode() != DrivingStyle::Neutral);
}

// Compares identity, not condition: wear on the same set does not count as a change. It needs a
// car, as Refresh does.
bool DrivingStyleArrowPanel::HasTyreSetChanged() const {
    return tyreSet.Get() != car->pitState->current.get();
}

}  // namespace undercut
