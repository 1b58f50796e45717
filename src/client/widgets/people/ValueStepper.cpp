/*
 * Displays a bounded stat as numbers, gauges and markers, and lets buttons step its value or its
 * ceiling. Binding stores a pointer to the caller's stat, so steps change the model directly. Each
 * step goes through Step, which changes the stat, tells the listener and redraws.
 * DriverStatStepper spreads the same calls over one stepper for each driver attribute.
 */
#include "client/widgets/people/ValueStepper.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "model/people/drivers/Driver.h"

namespace undercut {

REGISTER_BEHAVIOUR(ValueStepper);
REGISTER_BEHAVIOUR(DriverStatStepper);

void ValueStepper::Wire(Fields& fields) {
    // The mode is read from the layout too, so a stepper can start out on the ceiling without a
    // call to SetMode.
    WIRE(fields, valueText, showPendingBonus, mode, colourValueText, tintAlpha);
    WIRE_OPTIONAL(fields, tintedGraphic, titleText, ceilingText, gainText, stepCountText, valueGauge, ceilingGauge,
                  plusButton, minusButton, editControls, atLimitMarker, positiveBonusMarker, negativeBonusMarker,
                  stepAnimator);
    if (plusButton) plusButton->OnClick(*this, [this] { Increment(); });
    if (minusButton) minusButton->OnClick(*this, [this] { Decrement(); });
}

void ValueStepper::Bind(std::string_view titleKey, BoundedStat& newStat) {
    LocalisedText::SetText(titleKey, titleText);
    BindStat(newStat);
}

void ValueStepper::BindStat(BoundedStat& newStat) {
    stat = &newStat;
    // Set directly and not through SetAlternateState, as the redraw on the next line covers it and
    // must run even if the state was already off.
    alternateState = false;
    Redraw(true);
    stepCount = 0;
    if (stepAnimator) stepAnimator->SetTrigger("Bind");
    GameUtility::SetComponentActive(gainText, false);
    GameUtility::SetComponentActive(stepCountText, false);
}

void ValueStepper::SetAlternateState(bool on) {
    if (on == alternateState) return;
    alternateState = on;
    Redraw(false);
}

void ValueStepper::SetMode(Mode newMode) {
    if (newMode == mode) return;
    mode = newMode;
    Redraw(false);
}

void ValueStepper::ShowGain(int gain) {
    if (gain < 1) return;
    GameUtility::SetSignedIntText(gainText, gain);
    GameUtility::SetComponentActive(gainText, true);
}

void ValueStepper::Increment() {
    // Only plus steps are counted. Two plus steps and one minus step leave the count at 2, until a
    // new stat is bound.
    ++stepCount;
    Step(1);
    if (stepAnimator) {
        GameUtility::SetSignedIntText(stepCountText, stepCount);
        GameUtility::SetComponentActive(stepCountText, true);
        stepAnimator->SetTrigger("Step");
    }
}

void ValueStepper::Decrement() {
    Step(-1);
}

void ValueStepper::Step(int step) {
    // A stat must be bound by now. CanStep, in contrast, accepts a missing one and answers no.
    mode == Mode::Ceiling ? Required(stat).Step(step) : Required(stat).StepValue(step);
    // Called before the redraw, so that whatever the listener does to the stat is drawn as well.
    if (onChanged) onChanged();
    Redraw(false);
}

bool ValueStepper::CanStep(int step) const {
    return stat && (mode == Mode::Ceiling ? stat->CanStep(step) : stat->CanStepValue(step));
}

void ValueStepper::RedrawButtons() {
    // The marker takes the place of the plus button, but only where the layout has one and the
    // value is being stepped. In ceiling mode, or without a marker, the button stays visible and
    // is merely disabled.
    const bool showsLimit = atLimitMarker && mode == Mode::Value && !CanStep(1);
    GameUtility::SetActiveIfChanged(editControls, alternateState);
    GameUtility::SetActiveIfChanged(atLimitMarker, showsLimit);
    GameUtility::SetComponentActive(plusButton, !showsLimit);
    GameUtility::SetInteractable(plusButton, CanStep(1));
    GameUtility::SetInteractable(minusButton, CanStep(-1));
}

void ValueStepper::Redraw(bool fromZero) {
    // Comes before the test for a stat, so that an unbound stepper still has its buttons disabled.
    RedrawButtons();
    if (!stat) return;
    // The label rounds this while the gauge takes it as it is: 71.6 reads 72 but fills to 71.6.
    const float value = showPendingBonus ? stat->GetEffectiveValue() : stat->GetValue();
    const auto maximum = static_cast<float>(stat->GetMax());
    GameUtility::SetNumberText(valueText, Math::RoundToInt(value));
    GameUtility::SetNumberText(ceilingText, stat->GetCeiling());
    if (valueGauge) valueGauge->SetValue(false, false, true, fromZero, value, maximum);
    if (ceilingGauge)
        ceilingGauge->SetValue(false, false, true, fromZero, static_cast<float>(stat->GetCeiling()), maximum);
    GameUtility::SetActiveIfChanged(positiveBonusMarker, stat->GetBonus() > 0);
    GameUtility::SetActiveIfChanged(negativeBonusMarker, stat->GetBonus() < 0);

    // Based on the stat's normalised value, whether or not the number shown includes the pending
    // bonus.
    const Color scaleColour = GameUtility::GetScaleColour(stat->GetNormalised(), 1);
    if (colourValueText) valueText->SetColour(scaleColour);
    GameUtility::SetColour(tintedGraphic, scaleColour.WithAlpha(tintAlpha));
}

void DriverStatStepper::Wire(Fields& fields) {
    WIRE(fields, steppers);
}

// The steppers point into the driver's stats, so the driver must outlive the binding.
void DriverStatStepper::Bind(Driver& driver) {
    for (DriverAttribute attribute : kDriverAttributes) {
        At(steppers, attribute)->Bind(TextKeyOf(attribute), driver.stats.GetAttribute(attribute));
    }
}

void DriverStatStepper::SetAlternateState(bool on) {
    for (const auto& stepper : steppers) stepper->SetAlternateState(on);
}

void DriverStatStepper::ShowGains(std::span<const int> gains) {
    // Needs a gain for every stepper, in the same order. Gains below 1 leave that stepper's label
    // untouched.
    for (int i = 0; i < Count(steppers); ++i) At(steppers, i)->ShowGain(At(gains, i));
}

}  // namespace undercut
