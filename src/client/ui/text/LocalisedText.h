#pragma once

#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Money.h"
#include "engine/UiFwd.h"
#include "text/Localisation.h"

namespace undercut {

// Ways to write a label. Each does nothing for a missing one.

namespace LocalisedText {

/// An unknown key shows itself; an empty one changes nothing.
void SetText(std::string_view key, Label* label, const TextContext& context = {});

}  // namespace LocalisedText

namespace GameUtility {

void SetText(Label* label, std::string_view text);
void SetTextAll(const std::vector<Ref<Label>>& labels, std::string_view text);
void SetLocalisedTextAll(const std::vector<Ref<Label>>& labels, std::string_view key);
template <class Enum>
void SetEnumText(Label* label, Enum value, const TextContext& context = {}) {
    LocalisedText::SetText(Localisation::KeyFor(value), label, context);
}
template <class Enum>
void SetEnumTextAll(const std::vector<Ref<Label>>& labels, Enum value) {
    SetLocalisedTextAll(labels, Localisation::KeyFor(value));
}

void SetNumberText(Label* label, int value);
/// In the colour of its sign.
void SetMoneyText(Label* label, Money amount);
/// 42%
void SetNumberTextWithSuffix(Label* label, int value);
void SetSignedIntText(Label* label, int value, bool plusForZero = false);
/// +0%, -4%
void SetSignedIntTextWithSuffix(Label* label, int value);
/// "Better" or "Worse"; as the variant, the "Gain per race" or "Loss per race" of a projection.
void SetChangeDirectionText(Label* label, bool isPositive, bool variant);

/// 3rd; a dash for 0.
void SetOrdinalText(int n, Label* label);
/// "Best", "3rd best" or "Worst" among ten.
void SetPositionText(int n, Label* label);
void SetDateTimeText(DateTime date, Label* label);

}  // namespace GameUtility

}  // namespace undercut
