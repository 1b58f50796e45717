#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;
class TyreCompoundIcon;

/// What every line about a car begins with: its place and trend, team colour, driver and tyres.
/// It is drawn from the properties place, trend, teamColour, highlighted and retired of its item.
class CarIdentity : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void ShowIdentity(const DriverCar& car);

private:
    Ref<Label> driverNameText;
    Ref<TyreCompoundIcon> tyreIcon;
};

}  // namespace undercut
