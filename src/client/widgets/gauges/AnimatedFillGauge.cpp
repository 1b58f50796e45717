/*
 * Runs two bars from 0 to their values, with a number counting beside each. SetValues starts both
 * animations; Update then advances the ones still running and redraws them. Draw takes length,
 * colour and number from the same animated value, so they stay in step.
 */
#include "client/widgets/gauges/AnimatedFillGauge.h"

#include "client/ui/UiUtility.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "text/ColourUtility.h"

namespace undercut {
namespace {

constexpr float kFillScale = 20;
// Seconds; the second bar starts after the first has finished.
constexpr float kFirstFillDelay = 0.4f;
constexpr float kFirstFillSeconds = 1.05f;
// Both delays count from SetValues: the first bar ends at 0.4 + 1.05 = 1.45, which leaves a pause
// of 0.83.
constexpr float kSecondFillDelay = 2.28f;
constexpr float kSecondFillSeconds = 1.01f;

}  // namespace

REGISTER_BEHAVIOUR(AnimatedFillGauge);

void AnimatedFillGauge::Wire(Fields& fields) {
    fields("firstText", first.text);
    fields("firstFill", first.fill);
    fields("secondText", second.text);
    fields("secondFill", second.fill);
}

void AnimatedFillGauge::SetValues(float firstValue, float secondValue) {
    first.value.Reset(false, EaseType::SineOut, 0, firstValue, kFirstFillDelay, kFirstFillSeconds);
    second.value.Reset(false, EaseType::SineOut, 0, secondValue, kSecondFillDelay, kSecondFillSeconds);
    // Drawn at once, or the previous values would stay on show through the delays.
    first.Draw();
    second.Draw();
}

void AnimatedFillGauge::Update() {
    for (Half* half : {&first, &second}) {
        if (!half->value.IsAnimating()) continue;
        half->value.Update();
        half->Draw();
    }
}

// The bar turns from red to its final colour as it fills.
void AnimatedFillGauge::Half::Draw() const {
    const float shown = value.GetValue();
    const float target = value.GetTarget();
    // Length is measured against the scale, colour against the target: 6 on the way to 15 fills
    // 0.3 of the bar but is 0.4 of the way to the final colour. A target of 0 stays at the
    // starting colour and avoids a division by zero.
    GameUtility::SetImageFill(fill, shown / kFillScale);
    fill->SetColour(Color::Lerp(GameUtility::GetScaleColour(0, 1), GameUtility::GetScaleColour(target, kFillScale),
                                target > 0 ? shown / target : 0));
    GameUtility::SetNumberText(text, Math::RoundToInt(shown));
}

}  // namespace undercut
