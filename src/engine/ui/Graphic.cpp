/*
 * Keeps a colour set from code in front of the scene's own, and hides a disabled item through its
 * opacity.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Visual.h"

namespace undercut {

REGISTER_BEHAVIOUR(Graphic);

bool Graphic::Fits(const GameObject& object) {
    return object.GetVisual() && object.GetVisual()->Has("color");
}

Color Graphic::GetColour() const {
    return colour ? *colour : GetGameObject().GetProperty("color").ToColour();
}

void Graphic::SetColour(Color newColour) {
    // An empty `colour` equals no colour, so the first call always reaches the item.
    if (colour == newColour) return;
    colour = newColour;
    SetProperty("color", newColour);
}

void Graphic::SetAlpha(float alpha) {
    // This stores a full colour, after which `GetColour` no longer reads the scene's.
    SetColour(GetColour().WithAlpha(alpha));
}

void Graphic::OnEnabledChanged() {
    SetProperty("opacity", IsEnabled() ? 1 : 0);
}

}  // namespace undercut
