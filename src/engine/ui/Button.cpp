/*
 * Leads the scene's `press` and direct calls of `Press` down one path, which tells `anyPressed`
 * before the button's own listeners.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace undercut {

REGISTER_BEHAVIOUR(Button);

void Button::Wire(Fields& fields) {
    Selectable::Wire(fields);
    fields.On("press", [this] { Press(); });
}

void Button::RemoveAllListeners() {
    clicked.Clear();
}

void Button::Press() {
    if (!AcceptsInput()) return;
    anyPressed.Emit();
    clicked.Emit();
}

}  // namespace undercut
