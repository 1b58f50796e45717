#pragma once

#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/UiFwd.h"

namespace undercut::GameUtility {

// Setters for optional fields and for values that are written every frame. Each does nothing for a missing target.
// What is not here is a method of the object or control itself, which also writes only on a change.

void SetActiveIfChanged(GameObject* object, bool active);
void SetComponentActive(Behaviour* behaviour, bool active);
void SetActiveAll(const std::vector<Ref<GameObject>>& objects, bool active);
void ToggleActive(GameObject* object);
// These return whether anything changed.
bool SetParentIfChanged(GameObject& child, GameObject* parent, bool keepWorldPlacement = false);
bool SetSiblingIndexIfChanged(GameObject& object, int index);

void SetInteractable(Selectable* control, bool interactable);
void SetColour(Graphic* graphic, Color colour);
/// Leaves an alpha that is within 0.01.
void SetCanvasGroupAlpha(CanvasGroup* group, float alpha);

// A value that is not finite is logged and shown as 0. A change within the tolerance, or one step, is not written.
void SetImageFill(Image* image, float fill, float tolerance = 1.0f / 512);
void SetSliderValue(Slider* slider, float value, float steps = 1000);
void SetSliderNormalisedValue(Slider* slider, float share, float steps = 1000);

/// Of every control in and below `root` that is active.
void RemoveAllListeners(GameObject* root);

/// The first object in and below `root` with that name that is active in the hierarchy, or null.
GameObject* FindActiveByName(GameObject& root, std::string_view name);

}  // namespace undercut::GameUtility
