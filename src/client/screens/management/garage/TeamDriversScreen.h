#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/car/TeamCars.h"

#include <array>

namespace undercut {

class CircuitHeading;
class DriverCarSummary;
class KeyPartIcons;

/// The garage: the player's two cars side by side, above the ways to improve them. A narrow window also shows the
/// parts that matter at the next race, and a window resized on the screen follows at once.
class TeamDriversScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

protected:
    void Update() override;

private:
    void ShowNarrowScreenObject();

    std::array<Ref<DriverCarSummary>, TeamCars::kCarCount> driverSummaries;
    Ref<GameObject> resultButton;  // While a finished design waits.
    Ref<GameObject> narrowScreenObject;
    Ref<GameObject> nextRaceObject;
    Ref<GameObject> seasonOverObject;
    Ref<CircuitHeading> nextCircuit;
    Ref<KeyPartIcons> keyParts;
};

}  // namespace undercut
