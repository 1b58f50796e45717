#pragma once

#include "client/screens/race/control/PitStopOptionWidget.h"
#include "client/ui/AnimatedValue.h"

namespace undercut {

/// Whether the crew is to repair the car at its next stop, and the condition that this leaves it in.
class RepairOption : public PitStopOptionWidget {
public:
    void Wire(Fields& fields) override;
    void Refresh(PlanView view) override;
    float GetTimeCost() const override;

protected:
    void Update() override;

private:
    void OnRepairToggled(bool isOn);
    void AnimateCondition(bool immediate);
    void ShowCondition();

    Ref<Toggle> repairToggle;
    Ref<Label> conditionText;
    Ref<Image> conditionRing;
    Ref<GameObject> nothingToRepairObject, repairableObject;

    AnimatedValue conditionAnimation;
};

}  // namespace undercut
