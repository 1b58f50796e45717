#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class DriverCar;
class PortraitHolder;
class TintedTextureImage;
class TyreCompoundIcon;
class UiItemList;

/// A car in its slot on the grid.
class SessionTimingRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCar(const DriverCar& car);

private:
    Ref<PortraitHolder> portrait;
    Ref<TintedTextureImage> teamImage;
    Ref<Label> driverNameText;
    Ref<Label> teamNameText;
    Ref<Label> standingText;
    Ref<Label> positionText;
    Ref<Label> timeText;
    Ref<TyreCompoundIcon> compoundImage;
};

/// The starting grid, two by two.
class SessionTimingScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    Ref<UiItemList> rows;
};

}  // namespace undercut
