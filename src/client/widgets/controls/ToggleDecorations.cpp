/*
 * Two decorations follow a toggle: one plays an animator state on each change, the other recolours
 * graphics on each change and on enabling.
 */
#include "client/widgets/controls/ToggleDecorations.h"

#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(ToggleAnimator);
REGISTER_BEHAVIOUR(ToggleTint);

void ToggleAnimator::Wire(Fields& fields) {
    WIRE(fields, toggle, animator, offState, onState);
    toggle->OnChanged(*this, [this](bool on) { animator->Play(on ? onState : offState); });
}

void ToggleTint::Wire(Fields& fields) {
    WIRE(fields, toggle, graphics, onColour, offColour);
    toggle->OnChanged(*this, &ToggleTint::Apply);
}

// The tint must match a toggle that has not reported a change yet.
void ToggleTint::OnEnable() {
    Apply(toggle->IsOn());
}

void ToggleTint::Apply(bool on) {
    for (const auto& graphic : graphics) graphic->SetColour(on ? onColour : offColour);
}

}  // namespace undercut
