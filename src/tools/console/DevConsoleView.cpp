/*
 * Turns the window's enabled state into what is shown, and its input into signals: SetVisible
 * follows enabling and disabling, and a finished edit goes out through onSubmit. The log is one
 * growing string, set on the label again after each change.
 */
#include "tools/console/DevConsoleView.h"

#include <algorithm>

#include "engine/Ui.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"

namespace undercut {

REGISTER_BEHAVIOUR(DevConsoleView);

void DevConsoleView::Wire(Fields& fields) {
    WIRE(fields, logPanel, scroller, logText, inputField);
    fields.On("Clear", [this] { ClearLog(); });
    fields.On("Hide", [this] { Hide(); });
    inputField->editEnded.Connect(*this, &DevConsoleView::OnInputEndEdit);
    Hide();
}

void DevConsoleView::AppendLine(const std::string& line) {
    logText->SetLiteralText(log.append("\n").append(line));
    // Position 0 is the bottom, where the new line stands.
    scroller->SetPosition(0);
}

void DevConsoleView::ClearLog() {
    log.clear();
    logText->SetLiteralText(log);
    onClear.Emit();
}

void DevConsoleView::SetInputText(const std::string& text) {
    inputField->SetText(text);
}

void DevConsoleView::OnScroll(float notches) {
    // From 0.95, one notch up would give 1.03 and is held at 1.
    scroller->SetPosition(std::clamp(scroller->GetPosition() + notches * kScrollPerNotch, 0.0f, 1.0f));
}

void DevConsoleView::Update() {
    const float notches = Input::GetWheelDelta();
    if (notches == 0) return;
    if (logPanel->GetRect().GetScreenRect().Contains(Input::GetMousePosition())) OnScroll(notches);
}

void DevConsoleView::SetVisible(bool visible) {
    SetInputText("");  // First, because losing the keyboard would submit it.
    logPanel->SetActive(visible);
    if (visible) inputField->Activate();
    onVisibilityChanged.Emit(visible);
}

void DevConsoleView::OnInputEndEdit(const std::string& text) {
    if (!IsOpen() || !inputField->IsFocused() || text.empty()) return;
    // A copy, because text may refer to the field's own string, which the next line empties.
    const std::string line = text;
    SetInputText("");
    onSubmit.Emit(line);
}

}  // namespace undercut
