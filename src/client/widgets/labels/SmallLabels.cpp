/*
 * Small label behaviours: a grade, a month marker, a row number and a highlighter for the selected
 * label. Apart from the highlighter, which remembers its last target, they keep no record of what
 * they show. Texts with arguments go through the shared TextArgs slots, which are filled just
 * before the lookup.
 */
#include "client/widgets/labels/SmallLabels.h"

#include "client/ui/UiPalette.h"
#include "client/ui/UiUtility.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "model/text/TextArgs.h"
#include "text/TimeFormatting.h"

namespace undercut {
namespace {

// Tolerates a null object and one without a label, since the highlighter starts with no selection
// and can be given none.
void StyleLabelOf(const GameObject* object, FontStyle style) {
    if (auto* label = object ? object->GetComponent<Label>() : nullptr) label->SetFontStyle(style);
}

}  // namespace

REGISTER_BEHAVIOUR(EnumValueLabel);
REGISTER_BEHAVIOUR(AnimatedEnumLabel);
REGISTER_BEHAVIOUR(PickerNumberLabel);
REGISTER_BEHAVIOUR(SelectedLabelHighlighter);

void EnumValueLabel::Wire(Fields& fields) {
    WIRE(fields, valueText);
    WIRE_OPTIONAL(fields, valueGraphic);
}

void EnumValueLabel::SetValue(int grade) {
    // The grade becomes part of the key, so grade 3 looks up "Widget.Grade.3".
    valueText->SetText(Localisation::GetText("Widget.Grade." + std::to_string(grade)));
    GameUtility::SetColour(valueGraphic, UiPalette::GetGradeColour(grade));
}

void AnimatedEnumLabel::Wire(Fields& fields) {
    WIRE(fields, label, level, startFill, endFill);
}

void AnimatedEnumLabel::SetText(int month, int year) {
    label->SetText(FormatMonth(month, year));
}

// The month names are indexed from 0, so month 3 asks for entry 2.
std::string AnimatedEnumLabel::FormatMonth(int month, int year) {
    // As the calendar writes it, which some languages join with a word: "março de 2018".
    TextArgs::text2 = Localisation::GetText(GameUtility::GetEnumKey(month - 1));
    TextArgs::number = year;
    return Localisation::GetText("DayByDay.Month");
}

void AnimatedEnumLabel::PlayReached() {
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("Reached");
}

void AnimatedEnumLabel::PlayAchieved() {
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("Achieved");
}

void PickerNumberLabel::SetEntryIndex(PickerWheel&, int index) {
    GameUtility::SetNumberText(GetComponent<Label>(), index + 1);
}

void SelectedLabelHighlighter::Wire(Fields& fields) {
    fields.On("Select", [this](const Value& item) {
        // A value that holds no object reference counts as no selection, which sets the previous
        // label back to plain italics.
        const auto* target = item.As<Ref<GameObject>>();
        Select(target ? target->Get() : nullptr);
    });
}

void SelectedLabelHighlighter::Select(GameObject* target) {
    // Selecting the same object again changes nothing. The member is updated last because the old
    // target is still needed to restyle its label.
    if (target == selected) return;
    StyleLabelOf(selected, FontStyle::Italic);
    StyleLabelOf(target, FontStyle::BoldItalic);
    selected = target;
}

}  // namespace undercut
