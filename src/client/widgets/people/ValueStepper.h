#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class BoundedStat;
class Driver;
class RatingGauge;

/// One attribute of a person with its ceiling, and in its alternate state the buttons that step one of the two.
class ValueStepper : public Behaviour {
public:
    enum class Mode { Value = 0, Ceiling = 1 };

    void Wire(Fields& fields) override;

    /// Leaves the alternate state. The stat must outlive any later step or change of state.
    void Bind(std::string_view titleKey, BoundedStat& newStat);
    void BindStat(BoundedStat& newStat);
    void SetAlternateState(bool on);
    void SetMode(Mode newMode);
    /// Does nothing for a gain below 1.
    void ShowGain(int gain);

    void Increment();
    void Decrement();

    std::function<void()> onChanged;  // After every step.

private:
    void Step(int step);
    bool CanStep(int step) const;
    void RedrawButtons();
    void Redraw(bool fromZero);

    Ref<Label> valueText;
    bool showPendingBonus = true;
    bool colourValueText = false;  // In the scale colour of the value.
    float tintAlpha = 1;

    // All optional.
    Ref<Graphic> tintedGraphic;  // Takes the scale colour of the value.
    Ref<Label> titleText, ceilingText, gainText;
    Ref<Label> stepCountText;  // "+3": the plus steps since the stat was bound.
    Ref<RatingGauge> valueGauge, ceilingGauge;
    Ref<Button> plusButton, minusButton;
    Ref<GameObject> editControls, atLimitMarker, positiveBonusMarker, negativeBonusMarker;
    Ref<Animator> stepAnimator;  // Its triggers are "Bind" and "Step".

    BoundedStat* stat = nullptr;
    Mode mode = Mode::Value;
    bool alternateState = false;
    int stepCount = 0;
};

/// The six steppers of a driver's attributes.
class DriverStatStepper : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Bind(Driver& driver);
    void SetAlternateState(bool on);
    /// One gain for each attribute.
    void ShowGains(std::span<const int> gains);

    std::vector<Ref<ValueStepper>> steppers;
};

}  // namespace undercut
