#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class CarPitState;
class DriverCar;

/// Which of a car's values an option starts from.
enum class PlanView { Current = 0, Planned = 1 };

/// The base of the widgets that each edit one part of the commanded car's pit plan.
class PitStopOptionWidget : public Behaviour {
public:
    /// Rebuilds the widget, and hides it where the session has no use for it.
    virtual void Refresh(PlanView view) = 0;
    /// The seconds that this part of the plan adds to the stop.
    virtual float GetTimeCost() const { return 0; }
    /// The car's driving style or engine mode has changed, and with it what the widget foresees.
    virtual void OnInstructionsChanged() {}

protected:
    static DriverCar& GetCar();
    static CarPitState& GetPlan();
    /// Tells the screen that the player has changed the plan.
    static void OnChanged();
};

}  // namespace undercut
