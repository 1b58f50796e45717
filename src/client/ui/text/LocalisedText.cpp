/*
 * Writes text, numbers, money, ordinals and dates to labels that may be null. The helpers mostly
 * format a value and pass it to one of two `SetText` functions, which hold the null check: the one
 * in `LocalisedText` looks up a key, the one in `GameUtility` takes finished text.
 */
#include "client/ui/text/LocalisedText.h"

#include "base/StringBuilderPool.h"
#include "client/ui/UiPalette.h"
#include "engine/ui/Label.h"
#include "text/ColourUtility.h"
#include "text/NumberFormatting.h"
#include "text/TimeFormatting.h"

namespace undercut {

void LocalisedText::SetText(std::string_view key, Label* label, const TextContext& context) {
    if (!label || key.empty()) return;
    // The pooled builder has to live until the label has been given the text, since `text` refers
    // into it.
    PooledStringBuilder pooled = GameUtility::builderPool.Get();
    std::string& text = pooled.get_Builder();
    Localisation::AppendText(text, key, context);
    // An empty result falls back to the key itself, so a missing text is visible on screen.
    label->SetText(text.empty() ? key : text);
}

namespace GameUtility {

void SetText(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetTextAll(const std::vector<Ref<Label>>& labels, std::string_view text) {
    for (Label* label : labels) SetText(label, text);
}

// Asked for once, since some tokens are used up by being shown.
void SetLocalisedTextAll(const std::vector<Ref<Label>>& labels, std::string_view key) {
    if (!key.empty()) SetTextAll(labels, Localisation::GetTextOrKey(key));
}

void SetNumberText(Label* label, int value) {
    SetText(label, std::to_string(value));
}

void SetMoneyText(Label* label, Money amount) {
    // Checks for itself, because it also sets the colour directly on the label.
    if (!label) return;
    label->SetText(FormatCurrencyLong(amount));
    label->SetColour(GetSignColour(amount));
}

void SetNumberTextWithSuffix(Label* label, int value) {
    SetText(label, std::to_string(value).append(UiPalette::PercentSuffix));
}

void SetSignedIntText(Label* label, int value, bool plusForZero) {
    SetText(label, FormatSignedInt(value, plusForZero));
}

void SetSignedIntTextWithSuffix(Label* label, int value) {
    // Passing true gives zero a plus as well: 0 becomes +0 and then +0%, while -4 becomes -4%.
    SetText(label, FormatSignedInt(value, true).append(UiPalette::PercentSuffix));
}

void SetChangeDirectionText(Label* label, bool isPositive, bool variant) {
    if (variant) {
        LocalisedText::SetText(isPositive ? "Hud.GainPerRace" : "Hud.LossPerRace", label);
    } else {
        LocalisedText::SetText(isPositive ? "Widget.Change.Better" : "Widget.Change.Worse", label);
    }
}

void SetOrdinalText(int n, Label* label) {
    // Zero stands for no place and has no ordinal key, so it is caught before `GetOrdinalKey`.
    if (n == 0) return SetText(label, UiPalette::MinusText);
    LocalisedText::SetText(GetOrdinalKey(n), label);
}

void SetPositionText(int n, Label* label) {
    SetText(label, GetPositionText(n));
}
void SetDateTimeText(DateTime date, Label* label) {
    SetText(label, FormatDateTime(date));
}

}  // namespace GameUtility

}  // namespace undercut
