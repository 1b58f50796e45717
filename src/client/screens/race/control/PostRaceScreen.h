#pragma once

#include <array>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class CarRaceStatusPanel;
class RaceEventPanel;

/// The garage between qualifying and the race, where both cars get their tyres, fuel and set-up for the start.
class PostRaceScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    Ref<RaceEventPanel> eventPanel;
    std::array<Ref<CarRaceStatusPanel>, 2> carPanels;  // By seat.
};

}  // namespace undercut
