/*
 * Ties the repair toggle to the car's pit plan and counts the shown condition towards what the
 * choice would leave. `Refresh` sets the toggle and then jumps to the value, while a press writes
 * the plan, reports the change and animates. Both go through `AnimateCondition`, which takes its
 * target from the toggle, so the toggle must be right before it is called.
 */
#include "client/screens/race/control/RepairOption.h"

#include "client/screens/race/control/RaceControlPanel.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/race/CarConditionLabel.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(RepairOption);

void RepairOption::Wire(Fields& fields) {
    WIRE(fields, repairToggle, conditionText, conditionRing, nothingToRepairObject, repairableObject);
    repairToggle->OnChanged(*this, [this](bool isOn) { OnRepairToggled(isOn); });
    conditionAnimation.useTimeScale = true;
}

void RepairOption::Refresh(PlanView view) {
    SetActive(RaceSession::Current().IsRace() && RaceControlPanel::GetModeForGameState() == RaceControlMode::Track);
    const bool isRepairable = !GetCar().timeCosts->carCondition.IsUntouched();
    // Set without notifying, as a report here would write the plan as if the player had pressed
    // the toggle.
    repairToggle->SetIsOnWithoutNotify(view == PlanView::Planned && GetPlan().repairRequested);
    repairToggle->SetInteractable(isRepairable);
    repairableObject->SetActive(isRepairable);
    nothingToRepairObject->SetActive(!isRepairable);
    AnimateCondition(true);
}

float RepairOption::GetTimeCost() const {
    return GetPlan().GetRepairTime();
}

void RepairOption::Update() {
    if (!conditionAnimation.IsAnimating()) return;
    conditionAnimation.Update();
    ShowCondition();
}

void RepairOption::OnRepairToggled(bool isOn) {
    GetPlan().repairRequested = isOn;
    OnChanged();
    AnimateCondition(false);
}

void RepairOption::AnimateCondition(bool immediate) {
    constexpr float kCountSeconds = 1;
    const CarConditionTimeCost& health = GetCar().timeCosts->carCondition;
    // With a condition of 0.6 that a repair would bring to 0.9, switching on counts up to 0.9 and
    // switching off counts back to 0.6.
    const float target = repairToggle->IsOn() ? health.GetRepairedCondition() : health.condition;
    conditionAnimation.AnimateTo(immediate, EaseType::CubicInOut, target, 0, kCountSeconds);
    // `Update` draws only while the animation runs, so a value reached at once has to be drawn
    // here.
    ShowCondition();
}

void RepairOption::ShowCondition() {
    const float condition = conditionAnimation.GetValue();
    conditionText->SetText(GameUtility::FormatPercent(false, false, condition, 0));
    conditionRing->SetFill(condition);
    conditionRing->SetColour(CarConditionLabel::GetColourFor(condition));
}

}  // namespace undercut
