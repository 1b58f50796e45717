/*
 * Fills a copy of the `SystemDialog` prefab with texts and reports which button was pressed.
 * `Show` creates it without a parent, `FindFront` searches the world's roots for it, and both a
 * click and `Confirm` end in `Answer`.
 */
#include "engine/platform/SystemDialog.h"

#include <utility>

#include "engine/Ui.h"
#include "engine/scene/World.h"

namespace undercut {

REGISTER_BEHAVIOUR(SystemDialog);

void SystemDialog::Show(const std::string& title, const std::string& message, const std::vector<std::string>& answers,
                        std::function<void(int)> onAnswer) {
    auto& dialog = Prefab::Named("SystemDialog").Instantiate<SystemDialog>(nullptr);
    dialog.onAnswer = std::move(onAnswer);
    dialog.answerCount = static_cast<int>(std::ssize(answers));
    dialog.titleLabel->SetLiteralText(title);
    dialog.messageLabel->SetLiteralText(message);
    // Runs over the prefab's buttons, not the answers: with three buttons and two answers, the
    // third is switched off.
    for (int i = 0; i < std::ssize(dialog.buttons); ++i) {
        const bool used = i < std::ssize(answers);
        dialog.buttons[i]->SetActive(used);
        if (used) dialog.buttonLabels[i]->SetLiteralText(answers[i]);
        dialog.buttons[i]->OnClick(dialog, [&dialog, i] { dialog.Answer(i); });
    }
}

SystemDialog* SystemDialog::FindFront() {
    SystemDialog* front = nullptr;
    for (GameObject* root : World::GetRoots()) {
        auto* dialog = root->IsActiveInHierarchy() ? root->GetComponent<SystemDialog>() : nullptr;
        // The search goes on after a match, so that the last waiting dialog among the roots wins.
        if (dialog && !dialog->answered) front = dialog;
    }
    return front;
}

void SystemDialog::Wire(Fields& fields) {
    WIRE(fields, titleLabel, messageLabel, buttons, buttonLabels);
}

void SystemDialog::Answer(int index) {
    // The dialog outlives this call until the frame ends, so the flag turns away a second press.
    // It is set before `onAnswer` runs, so `FindFront` already passes over this dialog there.
    if (std::exchange(answered, true)) return;
    GetGameObject().Destroy();
    CallOnce(onAnswer, index);
}

}  // namespace undercut
