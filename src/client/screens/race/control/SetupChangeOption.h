#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/screens/race/control/PitStopOptionWidget.h"
#include "client/ui/AnimatedValue.h"

namespace undercut {

class CircuitImage;

/// The wing level and the gearing, with what each favours and what the circuit is like.
class SetupChangeOption : public PitStopOptionWidget {
public:
    // The text keys of the settings' names.
    static std::string GetGearKey(int gearSetting);
    static std::string GetAeroKey(int aeroSetting);

    void Wire(Fields& fields) override;
    void Refresh(PlanView view) override;
    float GetTimeCost() const override;

protected:
    void Update() override;

private:
    static constexpr int kBarCount = 4;

    /// Switches the toggles to the `shown` value; a toggle switched on changes the `planned` one.
    void BindSetting(const std::vector<Ref<Toggle>>& toggles, int CarPitState::*shown, int CarPitState::*planned);
    void ShowCircuit();
    void AnimateBars(bool immediate);
    void ApplyBars();

    std::vector<Ref<Toggle>> gearToggles;  // By setting, as are the next.
    std::vector<Ref<Toggle>> aeroToggles;
    std::array<Ref<Slider>, kBarCount> barSliders;  // In the order of `SetupGauges`.
    Ref<CircuitImage> circuitImage;
    Ref<Label> cornersText, throttleText;

    std::array<AnimatedValue, kBarCount> barTweens;
    bool showsPlan = false;  // Rather than what is fitted.
};

}  // namespace undercut
