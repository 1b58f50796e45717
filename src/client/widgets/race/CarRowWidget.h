#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;

/// The base of the small widgets that show one thing about a car in a session.
class CarRowWidget : public Behaviour {
public:
    virtual void SetVisible(bool visible) { SetActive(visible); }
    /// Also refreshes.
    virtual void SetCar(DriverCar& newCar);
    virtual void ClearCar() { car = nullptr; }
    virtual void Refresh() {}

protected:
    Ref<DriverCar> car;
};

}  // namespace undercut
