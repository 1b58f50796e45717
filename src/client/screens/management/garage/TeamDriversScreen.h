#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/car/TeamCars.h"

#include <array>

namespace undercut {

class DriverCarSummary;

/// The garage: the player's two cars side by side, above the ways to improve them.
class TeamDriversScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    std::array<Ref<DriverCarSummary>, TeamCars::kCarCount> driverSummaries;
    Ref<GameObject> resultButton;  // While a finished design waits.
};

}  // namespace undercut
