#pragma once

#include "client/widgets/race/CarRowWidget.h"

namespace undercut {

class FuelTimeCost;

/// The fuel on board, against the distance still to run.
class FuelGauge : public CarRowWidget {
public:
    void Wire(Fields& fields) override;
    void Refresh() override;

private:
    /// Where the car can be refuelled: the laps in the tank.
    void ShowTank(const FuelTimeCost& fuel);
    /// Where it cannot: the laps to spare at the flag.
    void ShowMargin(const FuelTimeCost& fuel);

    Ref<Image> fuelBar;
    Ref<Label> marginText;
    Ref<Label> unitText;
    Ref<GameObject> lowFuelWarning;
    Ref<GameObject> marginOkIcon;
    Ref<GameObject> underBurnIcon;
    Ref<GameObject> overBurnIcon;
};

}  // namespace undercut
