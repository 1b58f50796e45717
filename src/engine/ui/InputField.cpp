#include "engine/ui/InputField.h"

#include "engine/scene/Fields.h"

namespace undercut {

REGISTER_BEHAVIOUR(InputField);

void InputField::Wire(Fields& fields) {
    Selectable::Wire(fields);
    text = GetGameObject().GetProperty("text").ToString();
    fields.On("edit", [this](const Value& typed) {
        text = typed.ToString();
        valueChanged.Emit(typed.ToString());
    });
    fields.On("finish", [this] {
        if (AcceptsInput()) editEnded.Emit(std::string(text));
    });
    fields.On("keyboard", [this](const Value& held) {
        if (held.ToBool()) {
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
    return field && field->IsActiveAndEnabled() && field->IsFocused() ? field : nullptr;
}

void InputField::RemoveAllListeners() {
    valueChanged.Clear();
    editEnded.Clear();
}

}  // namespace undercut
