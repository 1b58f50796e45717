/*
 * Shows one effect of an event answer. Show writes the caption and hands the rounded amount to the
 * derived cell's Fill; CountTo starts a count between two values, which Update then redraws
 * through UpdateDisplay for as long as it runs.
 */
#include "client/screens/management/events/StatPreviewCell.h"

#include "base/Math.h"
#include "client/ui/ScreenKit.h"

namespace undercut {

void StatPreviewCell::Wire(Fields& fields) {
    WIRE(fields, captionText);
}

void StatPreviewCell::Show(const RandomEventDefinition& event, const RandomEventEffect& effect) {
    SetActive(true);
    GameUtility::SetEnumText(captionText, effect.type);
    Fill(event, effect.type, Math::RoundToInt(effect.amount));
}

void StatPreviewCell::Update() {
    if (!animatedValue.IsAnimating()) return;
    animatedValue.Update();
    UpdateDisplay(animatedValue.GetValue());
}

void StatPreviewCell::CountTo(float from, float to) {
    constexpr float kDelaySeconds = 0.3f, kCountSeconds = 0.3f;
    animatedValue.Reset(false, EaseType::Linear, from, to, kDelaySeconds, kCountSeconds);
    // Drawn at once, so the starting value is on show during the delay and not whatever the cell
    // last held.
    UpdateDisplay(from);
}

void StatPreviewCell::SetNumber(Label& changeText, bool percent, int amount) {
    percent ? GameUtility::SetSignedIntTextWithSuffix(&changeText, amount)
            : GameUtility::SetSignedIntText(&changeText, amount, true);
    changeText.SetColour(amount > 0 ? UiPalette::Positive : UiPalette::Negative);
}

}  // namespace undercut
