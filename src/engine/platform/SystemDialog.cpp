#include "engine/platform/SystemDialog.h"

#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(SystemDialog);

void SystemDialog::Show(const std::string& title, const std::string& message, const std::vector<std::string>& answers,
                        std::function<void(int)> onAnswer) {
    auto& dialog = Prefab::Named("SystemDialog").Instantiate<SystemDialog>(nullptr);
    dialog.onAnswer = std::move(onAnswer);
    dialog.titleLabel->SetLiteralText(title);
    dialog.messageLabel->SetLiteralText(message);
    for (int i = 0; i < std::ssize(dialog.buttons); ++i) {
        const bool used = i < std::ssize(answers);
        dialog.buttons[i]->SetActive(used);
        if (used) dialog.buttonLabels[i]->SetLiteralText(answers[i]);
        dialog.buttons[i]->OnClick(dialog, [&dialog, i] { dialog.Answer(i); });
    }
}

void SystemDialog::Wire(Fields& fields) {
    WIRE(fields, titleLabel, messageLabel, buttons, buttonLabels);
}

void SystemDialog::Answer(int index) {
    GetGameObject().Destroy();
    CallOnce(onAnswer, index);
}

}  // namespace undercut
