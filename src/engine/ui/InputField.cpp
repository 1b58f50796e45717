/*
 * Keeps a copy of the typed text in step with the item and tells listeners of changes. The scene
 * reports edits, the end of editing and the keyboard's coming and going through the handlers set
 * in `Wire`. The static `typing` is shared by all fields and names the one that last reported
 * holding the keyboard.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/scene/Fields.h"

namespace undercut {
namespace {

/// Pasted text keeps to the field's one line: each run of line breaks, tabs and other control characters is a space.
std::string ToOneLine(std::string_view typed) {
    static constexpr std::string_view kUnicodeBreaks[] = {"\u0085", "\u2028", "\u2029"};
    std::string line;
    bool inBreak = false;
    for (std::size_t at = 0; at < typed.size();) {
        const std::string_view rest = typed.substr(at);
        const auto unicodeBreak =
            std::ranges::find_if(kUnicodeBreaks, [&](std::string_view mark) { return rest.starts_with(mark); });
        const unsigned char byte = typed[at];
        std::size_t width = 0;
        // These marks take several bytes in UTF-8, so the whole mark is skipped at once; a control
        // character is one byte.
        if (unicodeBreak != std::end(kUnicodeBreaks)) {
            width = unicodeBreak->size();
        } else if (byte < 0x20 || byte == 0x7F) {
            width = 1;
        }
        if (width == 0) {
            line += typed[at++];
            inBreak = false;
            continue;
        }
        // Only the first break of a run adds a space: "a", return, newline, tab, "b" becomes "a
        // b".
        if (!std::exchange(inBreak, true)) line += ' ';
        at += width;
    }
    return line;
}

}  // namespace

REGISTER_BEHAVIOUR(InputField);

void InputField::Wire(Fields& fields) {
    Selectable::Wire(fields);
    text = GetGameObject().GetProperty("text").ToString();
    fields.On("edit", [this](const Value& typed) {
        const std::string edited = typed.ToString();
        text = ToOneLine(edited);
        // Written back only if cleaning changed something, so ordinary typing does not set the
        // item's text again.
        if (text != edited) SetProperty("text", text);
        // Listeners get a copy, so one that calls `SetText` does not change the string the others
        // receive.
        valueChanged.Emit(std::string(text));
    });
    fields.On("finish", [this] {
        if (AcceptsInput()) editEnded.Emit(std::string(text));
    });
    fields.On("keyboard", [this](const Value& held) {
        if (held.ToBool()) {
            // When the keyboard moves between fields, the new one may report first. The old one's
            // late report must then not clear it, hence the comparison below.
            typing = this;
        } else if (typing.Get() == this) {
            typing = nullptr;
        }
    });
}

void InputField::SetText(std::string_view newText) {
    if (newText == text) return;
    SetTextWithoutNotify(newText);
    valueChanged.Emit(std::string(text));
}

void InputField::SetTextWithoutNotify(std::string_view newText) {
    text = newText;
    SetProperty("text", text);
}

void InputField::Activate() {
    SetProperty("wantsKeyboard", true);
}
void InputField::Deactivate() {
    SetProperty("wantsKeyboard", false);
}
bool InputField::IsFocused() const {
    return GetGameObject().GetProperty("wantsKeyboard").ToBool();
}

InputField* InputField::FindTyping() {
    InputField* field = typing.Get();
    // `typing` may still name a field that has since been hidden or lost focus, so both are
    // checked.
    return field && field->IsActiveAndEnabled() && field->IsFocused() ? field : nullptr;
}

void InputField::RemoveAllListeners() {
    valueChanged.Clear();
    editEnded.Clear();
}

}  // namespace undercut
