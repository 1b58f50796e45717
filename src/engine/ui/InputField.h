#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"
#include "engine/ui/Selectable.h"

namespace undercut {

/// One line of text that the player types.
class InputField : public Selectable {
public:
    void Wire(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Notifies at once on a change, and puts the caret at the end.
    void SetText(std::string_view newText);
    void SetTextWithoutNotify(std::string_view newText);

    /// Gives the field the keyboard.
    void Activate();
    void Deactivate();
    bool IsFocused() const;
    /// The field on show that holds the keyboard, if any. The keys typed into it are its own, not the game's.
    static InputField* FindTyping();

    void RemoveAllListeners() override;

    Signal<const std::string&> valueChanged;
    /// Return was pressed, or the field lost the keyboard.
    Signal<const std::string&> editEnded;

private:
    std::string text;

    static inline Ref<InputField> typing;
};

}  // namespace undercut
