/*
 * Binds a text field to a shared string: Setup shows the string, and each later edit writes its
 * trimmed text back.
 */
#include "client/widgets/controls/NameInputField.h"

#include "base/Strings.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(NameInputField);

void NameInputField::Wire(Fields& fields) {
    WIRE(fields, input);
}

void NameInputField::Setup(std::shared_ptr<std::string> name) {
    record = std::move(name);
    input->SetTextWithoutNotify(Required(record));
    // A second Setup would otherwise leave two connections to the same handler.
    input->valueChanged.Disconnect(*this);
    input->valueChanged.Connect(*this, &NameInputField::OnValueChanged);
}

void NameInputField::OnValueChanged(const std::string& text) {
    if (text == " ") input->SetTextWithoutNotify("");
    *record = Strings::Trim(text);
}

}  // namespace undercut
