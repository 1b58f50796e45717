/*
 * Shows the gearing and wing choices as toggles and their effect as four sliding bars, beside the
 * circuit's own figures. `BindSetting` serves both settings through pointers to members of
 * `CarPitState`: one names the field to show, the other the field to write. `showsPlan` decides
 * which gauges the bars aim for; `Refresh` takes it from the view, and switching on a toggle sets
 * it, so that the bars then follow the plan.
 */
#include "client/screens/race/control/SetupChangeOption.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/CircuitImage.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {

REGISTER_BEHAVIOUR(SetupChangeOption);

std::string SetupChangeOption::GetGearKey(int gearSetting) {
    // Settings count from 0 and keys from 1: setting 0 gives "PitWall.Gear.1".
    return "PitWall.Gear." + std::to_string(gearSetting + 1);
}

std::string SetupChangeOption::GetAeroKey(int aeroSetting) {
    return "PitWall.Aero." + std::to_string(aeroSetting + 1);
}

void SetupChangeOption::Wire(Fields& fields) {
    WIRE(fields, gearToggles, aeroToggles, barSliders, circuitImage, cornersText, throttleText);
    for (AnimatedValue& tween : barTweens) tween.useTimeScale = true;
}

void SetupChangeOption::Refresh(PlanView view) {
    showsPlan = view == PlanView::Planned;
    BindSetting(gearToggles, showsPlan ? &CarPitState::plannedGearSetting : &CarPitState::gearSetting,
                &CarPitState::plannedGearSetting);
    BindSetting(aeroToggles, showsPlan ? &CarPitState::plannedAeroSetting : &CarPitState::aeroSetting,
                &CarPitState::plannedAeroSetting);
    AnimateBars(true);
    ShowCircuit();
}

float SetupChangeOption::GetTimeCost() const {
    return GetPlan().GetSetupChangeTime();
}

void SetupChangeOption::Update() {
    for (AnimatedValue& tween : barTweens) tween.Update();
    ApplyBars();
}

void SetupChangeOption::BindSetting(const std::vector<Ref<Toggle>>& toggles, int CarPitState::*shown,
                                    int CarPitState::*planned) {
    for (int value = 0; value < Count(toggles); ++value) {
        toggles[value]->SetIsOnWithoutNotify(value == GetPlan().*shown);
        toggles[value]->OnChanged(*this, [this, planned, value](bool isOn) {
            // A toggle going off carries no new setting; only the one going on writes its index to
            // the plan.
            if (!isOn) return;
            GetPlan().*planned = value;
            // Set before `AnimateBars`, which reads it to choose between the planned and the
            // current gauges.
            showsPlan = true;
            OnChanged();
            AnimateBars(false);
        });
    }
}

void SetupChangeOption::ShowCircuit() {
    const Circuit& circuit = RaceSession::Current().GetCircuit();
    circuitImage->SetCircuit(circuit);
    GameUtility::SetNumberText(cornersText, circuit.GetFirstFigure());
    GameUtility::SetNumberTextWithSuffix(throttleText, circuit.GetSecondFigure());
    SetProperty("cornersClass", circuit.GetFirstFigureClass());
    SetProperty("throttleClass", circuit.GetSecondFigureClass());
}

void SetupChangeOption::AnimateBars(bool immediate) {
    constexpr float kSlideSeconds = 1;
    const SetupGauges gauges = showsPlan ? GetPlan().GetPlannedGauges() : GetPlan().GetCurrentGauges();
    // The order must match `barSliders`, since target, tween and slider share one index.
    const std::array targets{gauges.cornering, gauges.straightLine, gauges.acceleration, gauges.topSpeed};
    for (int i = 0; i < kBarCount; ++i)
        barTweens[i].AnimateTo(immediate, EaseType::CubicInOut, targets[i], 0, kSlideSeconds);
    // Draws at once, so an immediate jump shows without waiting for the next `Update`.
    ApplyBars();
}

void SetupChangeOption::ApplyBars() {
    for (int i = 0; i < kBarCount; ++i) GameUtility::SetSliderValue(barSliders[i], barTweens[i].GetValue());
}

}  // namespace undercut
