#pragma once

#include <string>

#include "client/widgets/race/CarRowWidget.h"

namespace undercut {

class FuelTimeCost;
class SpriteByKeyImage;

/// The fuel on board, against the distance still to run.
class FuelGauge : public CarRowWidget {
public:
    void Wire(Fields& fields) override;
    void Refresh() override;

    /// Whole per cent of a full tank, halves to even, never below 0.
    static int GetTankPercent(const FuelTimeCost& fuel);
    /// Laps of fuel to spare at the flag (short of it, below 0) while the car keeps its engine mode.
    static float GetMargin(const FuelTimeCost& fuel);
    static bool IsShort(float margin) { return margin <= kDeficitLaps; }
    /// Laps to spare at the flag, signed, in hundredths; a shortfall under a hundredth reads as none.
    static std::string FormatMargin(float laps);

private:
    static constexpr float kDeficitLaps = -0.01f;  // From here down the car is short of fuel.

    /// Where the car can be refuelled: how full the tank is.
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
    Ref<SpriteByKeyImage> fuelModeIcon;  // The engine mode, where the layout has room for it.
};

}  // namespace undercut
