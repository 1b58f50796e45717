#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/UiFwd.h"

namespace undercut {

/// The console's window, a log above an input line. It is open while it is enabled.
class DevConsoleView : public Behaviour {
public:
    void Wire(Fields& fields) override;

    bool IsOpen() const { return IsEnabled(); }
    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }
    void Toggle() { SetEnabled(!IsEnabled()); }
    /// Whether the field is the window's own input line.
    bool Owns(const InputField& field) const { return inputField.Get() == &field; }

    void AppendLine(const std::string& line);
    void ClearLog();
    void SetInputText(const std::string& text);
    /// Moves the log by wheel notches, a notch 0.08 of its whole length; positive towards the top.
    void OnScroll(float notches);

    Signal<bool> onVisibilityChanged;
    Signal<const std::string&> onSubmit;
    Signal<> onClear;

protected:
    void OnEnable() override { SetVisible(true); }
    void OnDisable() override { SetVisible(false); }
    /// Scrolls the log by the wheel turned over it.
    void Update() override;

private:
    static constexpr float kScrollPerNotch = 0.08f;

    void SetVisible(bool visible);
    void OnInputEndEdit(const std::string& text);

    Ref<GameObject> logPanel;
    Ref<ScrollView> scroller;
    Ref<Label> logText;
    Ref<InputField> inputField;
    std::string log;
};

}  // namespace undercut
