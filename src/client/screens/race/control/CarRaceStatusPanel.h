#pragma once

#include <array>

#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;
class PortraitHolder;
class SpriteByKeyImage;
class SpriteLibraryImage;
class TyreCompoundIcon;

/// One of the player's cars between the sessions: how it qualified, and how it is prepared for the start.
class CarRaceStatusPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Setup(DriverCar& shown, int position);

private:
    void ShowQualifyingLap(int position);
    void ShowTyresAndFuel();
    void ShowSetupAndInstructions();

    Ref<PortraitHolder> portrait;
    Ref<Graphic> teamTint;
    Ref<Label> seatText, nameText, positionText, lapTimeText, gapText;
    Ref<TyreCompoundIcon> tyreIcon;
    Ref<Label> compoundText, tyreLifeText;
    Ref<Image> fuelGauge;
    Ref<Label> fuelLapsText, fuelReachText;
    Ref<Label> gearText, aeroText;
    std::array<Ref<Slider>, 2> setupSliders;  // The wings, then the gears.
    Ref<SpriteLibraryImage> drivingStyleIcon;
    Ref<SpriteByKeyImage> fuelModeIcon;
    Ref<Label> drivingStyleText, fuelModeText;
    Ref<Button> controlButton;

    Ref<DriverCar> car;
};

}  // namespace undercut
