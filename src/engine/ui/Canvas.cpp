/*
 * Passes sorting, fading and press handling on to the drawn item as named properties. Both types
 * fit only objects that have a visual.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"

namespace undercut {

REGISTER_BEHAVIOUR(Canvas);
REGISTER_BEHAVIOUR(CanvasGroup);

bool Canvas::Fits(const GameObject& object) {
    return object.GetVisual() != nullptr;
}
void Canvas::SetSortingOrder(int order) {
    SetProperty("z", order);
}
void Canvas::OnEnabledChanged() {
    GetGameObject().SetDrawn(IsEnabled());
}

bool CanvasGroup::Fits(const GameObject& object) {
    return object.GetVisual() != nullptr;
}

float CanvasGroup::GetAlpha() const {
    // The item's own opacity is read back, so a change made by the scene is seen too.
    return Fits(GetGameObject()) ? GetGameObject().GetProperty("opacity").ToFloat() : alpha;
}

void CanvasGroup::SetAlpha(float newAlpha) {
    alpha = newAlpha;
    SetProperty("opacity", alpha);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    blocksRaycasts = blocks;
    SetProperty("enabled", blocks);
}

}  // namespace undercut
