/*
 * Turns a rating or a place into a share from 0 to 1 and moves a gauge to it, over 0.8 seconds or
 * at once. SetValue writes text and colour for the target straight away, while the bar starts from
 * the current share. Update then draws the rest of the movement.
 */
#include "client/widgets/gauges/RatingGauge.h"

#include "base/MathUtility.h"
#include "client/ui/UiUtility.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "text/ColourUtility.h"
#include "text/TimeFormatting.h"

namespace undercut {
namespace {

constexpr float kGaugeSeconds = 0.8f;

void WritePlace(Label* label, int place, bool shared) {
    if (!label) return;
    label->SetText(GameUtility::GetPlaceText(place, shared));
}

// `fromZero` counts only together with `animate`. An animated move without it goes on from the
// present share, and an unanimated one first stops a movement that is still running.
void MoveGauge(AnimatedValue& share, float target, bool animate, bool fromZero) {
    if (animate && fromZero) return share.Reset(false, EaseType::CubicInOut, 0, target, 0, kGaugeSeconds);
    if (!animate) share.SetAnimating(false);
    share.AnimateTo(!animate, EaseType::CubicInOut, target, 0, kGaugeSeconds);
}

}  // namespace

REGISTER_BEHAVIOUR(RatingGauge);
REGISTER_BEHAVIOUR(AnimatedNumberGauge);

void RatingGauge::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, text, fillImage);
}

void RatingGauge::SetValue(bool inverted, bool shared, bool animate, bool fromZero, float value, float max) {
    if (max == 0) return;
    WritePlace(text, Math::RoundToInt(value), shared);
    if (!fillImage) return;
    // Place 4 with a `max` of 10 gives 1 - 3 / 10 = 0.7, and place 10 still gives 0.1, since the
    // range ends one past the last place. A plain rating of 4 gives 0.4.
    const float target =
        inverted ? 1 - MathUtility::InverseLerp01(value, max + 1, 1) : MathUtility::InverseLerp01(value, max, 0);
    fillImage->SetColour(GameUtility::GetScaleColour(target, 1));
    MoveGauge(share, target, animate, fromZero);
    fillImage->SetFill(share.GetValue());
}

void RatingGauge::Update() {
    if (IsDone()) return;
    share.Update();
    // SetValue returns before it moves the share when there is no image, so a movement started
    // there has one to draw.
    fillImage->SetFill(share.GetValue());
}

void AnimatedNumberGauge::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, text, slider, tint);
}

void AnimatedNumberGauge::SetValue(int position, int count, bool shared, bool animate, bool fromZero) {
    GameUtility::SetComponentActive(text, true);
    WritePlace(text, position, shared);
    // Place 3 of 5 gives 1 - 2 / 4 = 0.5. A single entry counts as full, since a range from 1 to 1
    // has no width.
    const float target =
        count > 1 ? 1 - MathUtility::InverseLerp01(static_cast<float>(position), static_cast<float>(count), 1) : 1;
    GameUtility::SetColour(tint, GameUtility::GetScaleColour(target, 1));
    MoveGauge(share, target, animate, fromZero);
    if (slider) slider->SetValue(share.GetValue());
}

void AnimatedNumberGauge::Clear() {
    // Stops the share as well, or the next Update would draw the old movement over the emptied
    // bar.
    MoveGauge(share, 0, false, false);
    if (slider) slider->SetValue(0);
    GameUtility::SetComponentActive(text, false);
}

void AnimatedNumberGauge::Update() {
    if (!share.IsAnimating()) return;
    share.Update();
    if (slider) slider->SetValue(share.GetValue());
}

}  // namespace undercut
