/*
 * Turns values into text on the label beside each component, either by direct calls or by the
 * messages registered in Wire. The frame rate label instead refreshes itself, counting frames and
 * real time until its interval has run out.
 */
#include "tools/components/ValueLabels.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Time.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(TextValueLabel);
REGISTER_BEHAVIOUR(TextListLabel);
REGISTER_BEHAVIOUR(PrefixedNumberLabel);
REGISTER_BEHAVIOUR(FrameRateLabel);

void TextValueLabel::Wire(Fields& fields) {
    WIRE(fields, wholeNumbers);
    // The handler converts the sent value, then takes the same path as a call from code.
    fields.On("SetText", [this](const Value& text) { SetText(text.ToString()); });
    fields.On("SetNumber", [this](const Value& number) { SetNumber(number.ToFloat()); });
}

void TextValueLabel::SetText(std::string_view text) {
    if (auto* label = GetComponent<Label>()) label->SetLiteralText(text);
}

void TextValueLabel::SetTextToName(const GameObject& object) {
    SetText(object.name);
}

void TextValueLabel::SetNumber(float value) {
    // 3.14159 shows as "3" with wholeNumbers and as "3.14" without.
    SetText(wholeNumbers ? std::to_string(Math::RoundToInt(value)) : fmt::format("{:.2f}", value));
}

void TextListLabel::Wire(Fields& fields) {
    WIRE(fields, entries);
    fields.On("ShowEntry", [this](const Value& index) { ShowEntry(index.ToInt()); });
}

void TextListLabel::ShowEntry(int index) {
    Required(GetComponent<Label>()).SetLiteralText(At(entries, index));
}

void PrefixedNumberLabel::Wire(Fields& fields) {
    WIRE(fields, prefix);
    fields.On("SetValue", [this](const Value& value) { SetValue(value.ToInt()); });
}

void PrefixedNumberLabel::SetValue(int value) {
    // With the default prefix, 7 shows as "#7".
    Required(GetComponent<Label>()).SetLiteralText(prefix + std::to_string(value));
}

void FrameRateLabel::Wire(Fields& fields) {
    WIRE(fields, updateInterval);
}

void FrameRateLabel::Start() {
    // The first figure appears after a full interval, so until then the label keeps its own text.
    timeLeft = updateInterval;
    if (GetComponent<Label>()) return;
    Log::Message("The frame rate needs a label on ", GetGameObject().GetPath());
    // Update uses the label without checking it, so it must not run when there is none.
    SetEnabled(false);
}

void FrameRateLabel::Update() {
    // The frames are counted against the time they took rather than each frame's own rate averaged: a slow frame is
    // often followed at once by a short one, whose rate alone would be in the hundreds.
    const float seconds = Time::UnscaledDeltaTime();
    timeLeft -= seconds;
    elapsed += seconds;
    ++frameCount;
    // The second test prevents a division by zero when no time has passed, as can happen with an
    // interval of 0.
    if (timeLeft > 0 || elapsed <= 0) return;
    // 31 frames in 0.516 seconds show as "FPS 60"; the time past the interval is part of the sum,
    // so it does not skew the figure.
    GetComponent<Label>()->SetText(fmt::format("FPS {:.0f}", static_cast<float>(frameCount) / elapsed));
    timeLeft = updateInterval;
    elapsed = 0;
    frameCount = 0;
}

}  // namespace undercut
