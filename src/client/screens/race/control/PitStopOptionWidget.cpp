/*
 * Gives the plan widgets the selected car and its pit plan, looked up at each call so that none
 * goes stale, and passes their changes to the control panel, which then animates the stop time.
 */
#include "client/screens/race/control/PitStopOptionWidget.h"

#include "client/screens/race/control/RaceControlPanel.h"
#include "client/ui/navigation/UiManager.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarPitState.h"

namespace undercut {

DriverCar& PitStopOptionWidget::GetCar() {
    return Required(RaceControlPanel::get_SelectedCar());
}

CarPitState& PitStopOptionWidget::GetPlan() {
    return *GetCar().pitState;
}

void PitStopOptionWidget::OnChanged() {
    Required(UiManager::get_Instance().GetScreen<RaceControlPanel>(Screens::kRaceControl)).Refresh(true);
}

}  // namespace undercut
