#include "client/screens/race/control/RaceControlPanel.h"

#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "model/race/cars/DriverCar.h"

namespace undercut {

DriverCar* RaceControlPanel::get_SelectedCar() {
    return selectedCar;
}

void RaceControlPanel::set_SelectedCar(DriverCar* car) {
    selectedCar = car;
}

void RaceControlPanel::Open(DriverCar& car, bool quickChange) {
    UiManager& ui = UiManager::get_Instance();
    set_SelectedCar(&car);
    if (quickChange) Required(ui.GetScreen<RaceControlPanel>()).SetSingleSectionMode(false);
    ui.ClearHistory();
    ui.ShowScreen(Screens::kRaceControl);
}

void RaceControlPanel::Unload() {
    ScreenWithTabs::Unload();
    selectedCar = nullptr;
}

}  // namespace undercut
