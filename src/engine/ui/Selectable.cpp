/*
 * Holds the interactable flag and colours that controls share, and writes a property only when its
 * value changes. Derived controls call this Wire from their own, and ask AcceptsInput before they
 * act on the player's input.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"

namespace undercut {

void Selectable::Wire(Fields&) {
    // Starts the field from the property; SetInteractable compares against the field alone.
    interactable = GetGameObject().GetProperty("interactable").ToBool();
}

void Selectable::SetInteractable(bool isInteractable) {
    if (std::exchange(interactable, isInteractable) != isInteractable) SetProperty("interactable", interactable);
}

void Selectable::SetColours(const ColourBlock& block) {
    // An empty optional equals no block, so the first block is always written.
    if (colours == block) return;
    colours = block;
    SetProperty("colours", Value::Record{{"normal", block.normal},
                                         {"highlighted", block.highlighted},
                                         {"pressed", block.pressed},
                                         {"disabled", block.disabled},
                                         {"multiplier", block.multiplier},
                                         {"fadeTime", block.fadeTime}});
}

bool Selectable::AcceptsInput() const {
    return interactable && IsActiveAndEnabled();
}

}  // namespace undercut
