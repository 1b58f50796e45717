/*
 * Helpers that change controls and scene objects, search them, and relate their screen rectangles
 * to cameras and points. The setters that take a pointer do nothing when it is null. Those for
 * alpha, fill and sliders write only a change larger than a tolerance, so a value repeated each
 * frame costs a comparison. Fills and slider values also pass a check that replaces numbers that
 * are not finite.
 */
#include "client/ui/UiUtility.h"

#include <cmath>

#include <algorithm>

#include "base/Log.h"
#include "client/app/App.h"
#include "client/scene/SceneLayer.h"
#include "engine/Ui.h"
#include "engine/render/Camera.h"

namespace undercut::GameUtility {
namespace {

// A smaller step is not written: a group at 0.995 stays there when asked for 1.
constexpr float kAlphaTolerance = 0.01f;

// A division by zero upstream would otherwise reach the control as infinity or NaN, and clamping
// does not reliably remove a NaN. The log names the object by its path, so that the source can be
// found.
float FiniteOrZero(float value, const Behaviour& target) {
    if (std::isfinite(value)) return value;
    Log::ErrorFormat("{} cannot show the value {}", target.GetGameObject().GetPath(), value);
    return 0;
}

}  // namespace

void SetActiveIfChanged(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetComponentActive(Behaviour* behaviour, bool active) {
    if (behaviour) behaviour->SetActive(active);
}

void SetActiveAll(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (GameObject* object : objects) SetActiveIfChanged(object, active);
}

void ToggleActive(GameObject* object) {
    if (object) object->SetActive(!object->IsActiveSelf());
}

// Returns whether the parent changed, so a caller can tell a real move from a repeated request.
bool SetParentIfChanged(GameObject& child, GameObject* parent, bool keepWorldPlacement) {
    if (child.GetParent() == parent) return false;
    child.SetParent(parent, keepWorldPlacement);
    return true;
}

bool SetSiblingIndexIfChanged(GameObject& object, int index) {
    const int before = object.GetSiblingIndex();
    object.SetSiblingIndex(index);
    // Compares the positions before and after, not the index asked for, so the result tells
    // whether the object really moved.
    return object.GetSiblingIndex() != before;
}

void SetInteractable(Selectable* control, bool interactable) {
    if (control) control->SetInteractable(interactable);
}

void SetColours(Selectable* control, const ColourBlock& colours) {
    if (control) control->SetColours(colours);
}

void SetColour(Graphic* graphic, Color colour) {
    if (graphic) graphic->SetColour(colour);
}

void SetCanvasGroupAlpha(CanvasGroup* group, float alpha) {
    if (group && std::abs(alpha - group->GetAlpha()) > kAlphaTolerance) group->SetAlpha(alpha);
}

void SetImageFill(Image* image, float fill, float tolerance) {
    if (!image) return;
    // The check for finite numbers has to come before the clamp. The tolerance then applies to the
    // clamped fill, so 1.2 on a full image writes nothing.
    fill = Math::Clamp01(FiniteOrZero(fill, *image));
    if (std::abs(fill - image->GetFill()) > tolerance) image->SetFill(fill);
}

void SetSliderValue(Slider* slider, float value, float steps) {
    if (!slider) return;
    value = Math::Clamp(FiniteOrZero(value, *slider), slider->GetMinimum(), slider->GetMaximum());
    // The smallest change worth showing, in the slider's own units. From 0 to 200 with 100 steps
    // it is 2, so going from 50 to 52 is ignored and 53 is written. `steps` must be above zero.
    const float step = std::abs(slider->GetMaximum() - slider->GetMinimum()) / steps;
    if (std::abs(value - slider->GetValue()) > step) slider->SetValue(value);
}

void SetSliderNormalisedValue(Slider* slider, float share, float steps) {
    if (!slider) return;
    share = Math::Clamp01(FiniteOrZero(share, *slider));
    // The same rule on a scale from 0 to 1: with 50 steps, a change has to exceed 0.02.
    if (std::abs(share - slider->GetNormalisedValue()) > 1 / steps) slider->SetNormalisedValue(share);
}

void RemoveAllListeners(GameObject* root) {
    if (!root) return;
    for (Selectable* control : root->GetComponentsInChildren<Selectable>(false)) control->RemoveAllListeners();
}

// Searches depth first, the root included, and returns the first match. An inactive object ends
// the search of its whole branch, so nothing below it is found.
GameObject* FindActiveByName(GameObject& root, std::string_view name) {
    if (!root.IsActiveInHierarchy()) return nullptr;
    if (root.name == name) return &root;
    for (GameObject* child : root.GetChildren()) {
        if (GameObject* found = FindActiveByName(*child, name)) return found;
    }
    return nullptr;
}

// There is no list of parameters to consult: one exists if some state's conditions mention it.
bool HasAnimatorParameter(const Animator& animator, std::string_view name, Animator::ParameterType type) {
    using Type = Animator::ParameterType;
    return std::ranges::any_of(animator.GetStates(), [&](const Animator::State& state) {
        switch (type) {
            case Type::Bool: return state.when == name || state.unless == name || state.branchOn == name;
            // A state that reacts to any trigger makes every trigger name count as present.
            case Type::Trigger: return state.trigger == name || state.trigger == Animator::kAnyTrigger;
        }
        return false;
    });
}

bool HasAnimatorState(const Animator& animator, std::string_view state) {
    return std::ranges::any_of(animator.GetStates(),
                               [state](const Animator::State& entry) { return entry.name == state; });
}

// Hashes cannot be turned back into names, so each state's name is hashed for the comparison.
bool HasAnimatorState(const Animator& animator, std::int32_t stateHash) {
    return std::ranges::any_of(animator.GetStates(), [stateHash](const Animator::State& entry) {
        return Animator::StringToHash(entry.name) == stateHash;
    });
}

void ScrollToChild(const GameObject& child, ScrollView* scrollView, ScrollAxisMode axisMode,
                   ScrollView::Alignment alignment, const RectTransform* reference) {
    if (!scrollView) return;
    // On the application, which outlives the list's deactivation that would end a coroutine of the list's own.
    App::get_Instance().StartCoroutine(RestoreElasticityAfterFrames(*scrollView, 1));
    // The coroutine above has to read the elasticity before this line sets it to zero, so the two
    // must keep their order. With no elasticity the view does not spring while it jumps.
    scrollView->SetElasticity(0);
    const bool horizontal = scrollView->IsHorizontal();
    // A request for only the other axis moves nothing, but the elasticity is still restored by the
    // coroutine.
    if (axisMode == (horizontal ? ScrollAxisMode::Vertical : ScrollAxisMode::Horizontal)) return;
    // Aligned the same way on either axis: left alone, a horizontal jump would put the child's centre on the
    // view's edge, half out of view.
    const float alignedLength = reference ? (horizontal ? reference->GetSize().x : reference->GetSize().y) : 0;
    scrollView->ScrollToChild(child, alignment, alignedLength);
}

// Takes a `Ref` because the view may be destroyed during the wait, which is why it is tested again
// afterwards.
Coroutine RestoreElasticityAfterFrames(Ref<ScrollView> scrollView, int frames) {
    if (!scrollView) co_return;
    const float recorded = scrollView->GetElasticity();
    // With `frames` at 0 there is no wait, and the value is put back at once.
    for (; frames > 0; --frames) co_await NextFrame();
    // A second jump in the same frame recorded the 0 of the first; it must not win over the value the first kept.
    if (scrollView && scrollView->GetElasticity() == 0) scrollView->SetElasticity(recorded);
}

bool RectContainsPoint(const RectTransform& transform, Vector2 point) {
    return transform.GetScreenRect().Contains(point);
}

bool RectContainsPoint(const RectTransform& transform, Rect& rect, std::array<Vector2, 4>& corners, Vector2 point) {
    rect = transform.GetScreenRect();
    // The corners go round the rectangle, so neighbours in the array share a side. Both `rect` and
    // `corners` are filled even when the point lies outside.
    corners = {rect.Min(), Vector2(rect.x, rect.y + rect.height), rect.Max(), Vector2(rect.x + rect.width, rect.y)};
    return rect.Contains(point);
}

void FitCameraToRect(Camera& camera, const RectTransform& transform) {
    // Back to the full viewport first, so that the next line measures the whole area and not the
    // part left by an earlier call.
    camera.viewportRect = {0, 0, 1, 1};
    const Rect whole = camera.GetScreenRect();
    const Rect part = transform.GetScreenRect();
    // An empty screen area would mean dividing by zero, so the camera keeps the full viewport.
    if (whole.width <= 0 || whole.height <= 0) return;
    // The viewport is in shares of the whole: a rectangle 500 wide that starts 250 into a width of
    // 1000 gets 0.25 and 0.5.
    camera.viewportRect = {(part.x - whole.x) / whole.width, (part.y - whole.y) / whole.height,
                           part.width / whole.width, part.height / whole.height};
}

bool RaycastFromScreen(const Camera& camera, Physics::RaycastHit& hit, Vector2 screenPoint) {
    // Only the tappable layer is tested, so objects on other layers neither count as hits nor
    // block the ray.
    return Physics::Raycast(camera.GetTransform().GetPosition(), camera.ScreenPointToDirection(screenPoint), hit,
                            Physics::kUnlimited, Physics::LayerBit(static_cast<int>(SceneLayer::Tappable)));
}

}  // namespace undercut::GameUtility
