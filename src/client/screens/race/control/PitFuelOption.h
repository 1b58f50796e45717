#pragma once

#include "client/screens/race/control/PitStopOptionWidget.h"

namespace undercut {

/// The laps of fuel that the car is to carry away from the grid or from its next stop.
class PitFuelOption : public PitStopOptionWidget {
public:
    void Wire(Fields& fields) override;
    void Refresh(PlanView view) override;
    float GetTimeCost() const override;
    void OnInstructionsChanged() override;

    int GetPlannedLaps() const { return GetCurrentFuelLaps() + lapDelta; }

protected:
    void Update() override;
    void OnDisable() override { Hold(0); }

private:
    /// What will be in the tank when the car reaches the pits.
    static int GetCurrentFuelLaps();
    static int GetLowestLaps();
    static int GetTankLaps();

    void Hold(int direction);
    void Step(int laps);
    void RaiseToRaceNeed();
    void ShowPlan();

    Ref<Button> plusButton, minusButton;
    Ref<Image> fuelGauge;
    Ref<Label> planText, lapsText, reachText;
    Ref<GameObject> noRefuelObject;

    int lapDelta = 0;       // Added to the current fuel.
    int heldDirection = 0;  // 1 while plus is held down, -1 for minus.
    float holdTime = 0;     // Seconds.
};

}  // namespace undercut
