/*
 * Declares a timed notice that holds on to the car with the fastest lap, so that its position can
 * be followed while the notice shows.
 */
#pragma once

#include "client/screens/race/hud/SessionLabels.h"

namespace undercut {

class DriverCar;
class PortraitHolder;
class SectorLights;

/// Announces each new fastest lap of the session.
class FastestLapPopup : public TimedNotice {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnFastestLap();

    Ref<PortraitHolder> portrait;
    Ref<Label> driverNameText;
    Ref<Label> lapTimeText;
    Ref<Label> positionText;
    Ref<Graphic> teamColourGraphic;
    Ref<SectorLights> sectorLights;
    // Null until a fastest lap has been reported.
    Ref<DriverCar> fastestCar;
};

}  // namespace undercut
