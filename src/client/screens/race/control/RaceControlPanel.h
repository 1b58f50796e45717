#pragma once

#include "client/ui/navigation/ScreenWithTabs.h"

namespace undercut {

class DriverCar;

/// The screen on which the player commands one of the team's cars.
class RaceControlPanel : public ScreenWithTabs {
public:
    /// The commanded car, which the screen's widgets read at the moment of use.
    static DriverCar* get_SelectedCar();
    static void set_SelectedCar(DriverCar* car);
    /// Comes here from the track, without a history. `quickChange` offers only the instructions.
    static void Open(DriverCar& car, bool quickChange = false);

    /// False opens the screen in its single section, until it is next hidden.
    void SetSingleSectionMode(bool fullView) { singleSectionMode = !fullView; }

    void Unload() override;

private:
    static inline Ref<DriverCar> selectedCar;

    bool singleSectionMode = false;
};

}  // namespace undercut
