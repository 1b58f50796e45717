#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/UiFwd.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ScrollView.h"

namespace undercut {
class Camera;
struct ColourBlock;
}  // namespace undercut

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
void SetColours(Selectable* control, const ColourBlock& colours);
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

/// Gives each object in and below `root`, inactive ones included, that has a `Found` an `Added`, unless it has one
/// already. Returns the last one given, or null.
template <class Found, class Added>
Added* AddComponentToChildren(GameObject& root) {
    Added* last = nullptr;
    for (Found* found : root.GetComponentsInChildren<Found>()) {
        GameObject& object = found->GetGameObject();
        if (!object.GetComponent<Added>()) last = &object.AddComponent<Added>();
    }
    return last;
}

/// Whether a state of the animator is entered by that trigger, or on that flag: raised, lowered or branched on.
/// A state that any trigger enters makes every name a trigger.
bool HasAnimatorParameter(const Animator& animator, std::string_view name, Animator::ParameterType type);
bool HasAnimatorState(const Animator& animator, std::string_view state);
/// By the state's `Animator::StringToHash`.
bool HasAnimatorState(const Animator& animator, std::int32_t stateHash);

/// The axes on which `ScrollToChild` may move a list.
enum class ScrollAxisMode { Horizontal = 0, Vertical = 1, Both = 2 };

/// Brings `child` into view at once, if the axis mode holds the axis the list scrolls on; a list ignores a move on the
/// other axis. With a reference item, the child is aligned within the first stretch of the view as long as the
/// reference is (say, the part not covered by a panel) instead of within the whole view. Without one, centring
/// centres the child in the view. The list's elasticity is off until the next frame, so that content pulled past an
/// end does not spring back across the jump.
void ScrollToChild(const GameObject& child, ScrollView* scrollView, ScrollAxisMode axisMode = ScrollAxisMode::Both,
                   ScrollView::Alignment alignment = ScrollView::Alignment::Centre,
                   const RectTransform* reference = nullptr);
/// Records the list's elasticity at once and writes it back `frames` frames later, unless it was set meanwhile.
Coroutine RestoreElasticityAfterFrames(Ref<ScrollView> scrollView, int frames);

/// Whether the point lies on the item on screen, lower edges included and upper ones excluded.
bool RectContainsPoint(const RectTransform& transform, Vector2 point);
/// The same, also giving what the item covers on screen, and its corners: bottom left, top left, top right, bottom
/// right.
bool RectContainsPoint(const RectTransform& transform, Rect& rect, std::array<Vector2, 4>& corners, Vector2 point);

/// Makes the camera draw into, and see through, the part of its screen that the item covers.
void FitCameraToRect(Camera& camera, const RectTransform& transform);
/// Casts the camera's ray through a screen point, from the camera on without end, against the tappable layer alone.
bool RaycastFromScreen(const Camera& camera, Physics::RaycastHit& hit, Vector2 screenPoint);

}  // namespace undercut::GameUtility
