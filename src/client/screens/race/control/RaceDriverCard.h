#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class CarRowWidget;
class DriverCar;
class PortraitHolder;

/// The commanded car as it stands: its driver, its place, where it is and its gauges.
class RaceDriverCard : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCar(DriverCar& car);
    void RefreshGauges();

private:
    /// Fills the text arguments and returns the key.
    static const char* PrepareStatusText(const DriverCar& car);

    Ref<PortraitHolder> portrait;
    Ref<Graphic> teamTint;
    Ref<Label> nameText, positionText, statusText;
    Ref<CarRowWidget> tyreGauge;
    std::vector<Ref<CarRowWidget>> raceGauges;  // Not shown in qualifying.
};

}  // namespace undercut
