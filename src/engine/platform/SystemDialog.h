#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace undercut {

class Button;
class Label;

/// A modal alert above everything else. Of several, the newest is in front.
class SystemDialog : public Behaviour {
public:
    /// Takes display texts and one to three buttons, of which the first is the main one. `onAnswer` runs at most
    /// once, with the index of the button pressed.
    static void Show(const std::string& title, const std::string& message, const std::vector<std::string>& answers,
                     std::function<void(int)> onAnswer = {});
    /// The newest dialog that waits for its answer, which is in front; null when none does.
    static SystemDialog* FindFront();

    /// A dialog with one button only tells something.
    bool AsksSomething() const { return answerCount > 1; }
    /// Presses the main button.
    void Confirm() { Answer(0); }

    void Wire(Fields& fields) override;

private:
    void Answer(int index);

    Ref<Label> titleLabel;
    Ref<Label> messageLabel;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Label>> buttonLabels;
    std::function<void(int)> onAnswer;
    int answerCount = 0;
    bool answered = false;  // It goes at the end of the frame.
};

}  // namespace undercut
