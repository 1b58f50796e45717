/*
 * Keeps a tree of owned objects in step with the drawn items that hang from it and the behaviours
 * on it. `parent` decides which list owns an object: its parent's `children` or the world's roots.
 * A change of activity or parent ends in RefreshActivity, which updates the flags of the subtree,
 * then the items, and only then runs callbacks. Destroy and DestroyComponent mark and switch off
 * at once, but leave the deletion to World.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Visual.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace undercut {

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() {
    ReleaseRefs();
    visual.reset();  // First, so that its bindings do not see the items inside it go one by one.
    children.clear();
    behaviours.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    object->parent = parent;
    object->activeInHierarchy = !parent || parent->activeInHierarchy;
    auto& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void GameObject::Destroy() {
    if (destroyed) return;
    // Set before SetActive can run callbacks, so that a nested Destroy returns at once and nothing
    // activates the object again.
    destroyed = true;
    World::ScheduleDestruction(*this);
    SetActive(false);
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf || (active && destroyed)) return;
    activeSelf = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    // Collected before any callback runs, so a callback that adds or moves objects cannot disturb
    // the walk through the tree.
    std::vector<Behaviour*> affected;
    PropagateActivity(affected);
    ShowVisuals();
    // Each step looks at the activity afresh, since an earlier callback may have changed it again.
    for (Behaviour* behaviour : affected) behaviour->WakeIfDue();
    for (Behaviour* behaviour : affected) behaviour->SyncRunning();
}

void GameObject::PropagateActivity(std::vector<Behaviour*>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // An unchanged flag changes nothing further down, so the walk ends here. Activating a child of
    // an inactive object, for example, leaves its flag false and adds no behaviour to `affected`.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& behaviour : behaviours) affected.push_back(behaviour.get());
    for (const auto& child : children) child->PropagateActivity(affected);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent ? parent->children : World::Roots();
}

// The caller becomes the sole owner and must put the object into a list again, or it is deleted.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + GetSiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlacement) {
    if (newParent && (newParent == this || newParent->IsDescendantOf(*this))) {
        throw std::invalid_argument(GetPath() + " cannot be put inside itself");
    }
    if (newParent == parent) return SetAsLastSibling();
    // Read while the old parent is still in force; SetPosition and SetRotation below turn these
    // into local values under the new one.
    const Vector3 position = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();

    // Detach and Siblings both follow `parent`, so the old list must be left before the assignment
    // and the new one looked up after it.
    std::unique_ptr<GameObject> self = Detach();
    parent = newParent;
    Siblings().push_back(std::move(self));

    if (keepWorldPlacement) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
    PlaceVisuals();
    RefreshActivity();
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    return parent && (parent == &ancestor || parent->IsDescendantOf(ancestor));
}

int GameObject::GetChildCount() const {
    return static_cast<int>(children.size());
}
GameObject& GameObject::GetChild(int index) const {
    return *children.at(index);
}

std::vector<GameObject*> GameObject::GetChildren() const {
    std::vector<GameObject*> result;
    for (const auto& child : children) result.push_back(child.get());
    return result;
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // With three siblings an index of 3, which is what SetAsLastSibling passes, becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == GetSiblingIndex()) return;
    // The index counts places after the removal: moving A to 1 in A, B, C leaves B, C and gives B,
    // A, C.
    std::unique_ptr<GameObject> self = Detach();
    siblings.insert(siblings.begin() + index, std::move(self));
    RestackVisual();
}

void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}
void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Goes depth first, so a match deep inside the first child wins over a second child of that name.
// A destroyed child is skipped with its whole subtree.
GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->destroyed) continue;
        if (child->name == childName) return child.get();
        if (GameObject* match = child->FindChild(childName)) return match;
    }
    return nullptr;
}

std::string GameObject::GetPath() const {
    return parent ? parent->GetPath() + "/" + name : name;
}

Behaviour& GameObject::AddComponent(std::unique_ptr<Behaviour> behaviour) {
    behaviour->gameObject = this;
    // Put in the list before it wakes, so that its own callbacks can already find it with
    // GetComponent.
    Behaviour& added = *behaviours.emplace_back(std::move(behaviour));
    added.WakeIfDue();
    added.SyncRunning();
    return added;
}

void GameObject::DestroyComponent(Behaviour& behaviour) {
    if (behaviour.gameObject != this || std::exchange(behaviour.destroyed, true)) return;
    behaviour.SetEnabledNow(false);
    behaviour.StopAllCoroutines();
    World::ScheduleDestruction(behaviour);
}

void GameObject::DeleteComponent(Behaviour& behaviour) {
    // Only a behaviour that is awake gets OnDestroy, and it is still in the list during that call.
    // The erase below deletes it, so `behaviour` must not be used afterwards.
    if (std::exchange(behaviour.awake, false)) behaviour.Invoke(&Behaviour::OnDestroy);
    std::erase_if(behaviours, [&](const auto& owned) { return owned.get() == &behaviour; });
}

std::vector<Behaviour*> GameObject::CollectBehaviours(bool includeInactive) const {
    std::vector<Behaviour*> found;
    AppendBehaviours(found, includeInactive);
    return found;
}

void GameObject::AppendBehaviours(std::vector<Behaviour*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& behaviour : behaviours) found.push_back(behaviour.get());
    for (const auto& child : children) {
        if (!child->destroyed) child->AppendBehaviours(found, includeInactive);
    }
}

void GameObject::SetProperty(std::string_view property, const Value& value) {
    if (visual) visual->Set(property, value);
}

Value GameObject::GetProperty(std::string_view property) const {
    return visual ? visual->Get(property) : Value();
}

RectTransform& GameObject::GetRect() {
    return GetOrAddComponent<RectTransform>();
}

void GameObject::SetVisual(std::unique_ptr<Visual> newVisual) {
    visual = std::move(newVisual);
}

void GameObject::SetDrawn(bool isDrawn) {
    drawn = isDrawn;
    ShowVisuals();
}

// An object without an item is transparent to the items: those below it hang from the nearest item above it.
void GameObject::PlaceVisuals() {
    if (!visual) {
        for (const auto& child : children) child->PlaceVisuals();
        return;
    }
    const GameObject* holder = parent;
    while (holder && !holder->visual) holder = holder->parent;
    visual->SetParent(holder ? holder->visual.get() : nullptr);
}

void GameObject::ShowVisuals() {
    if (!visual) {
        for (const auto& child : children) child->ShowVisuals();
        return;
    }
    bool visible = activeSelf && drawn;
    // Objects without an item cannot hide anything themselves, so their flags are folded into the
    // items below them. If a panel with an item holds an inactive group without one, an icon in
    // that group is hidden here; if the panel itself is inactive, only the panel's item is told.
    for (const GameObject* above = parent; above && !above->visual; above = above->parent) {
        visible = visible && above->activeSelf && above->drawn;
    }
    visual->SetVisible(visible);
}

// Looks for the nearest sibling with an item, first among the later ones, then backwards among the
// earlier ones. `rend() - index` is the sibling just before this one: for index 2 it is sibling 1,
// and for index 0 the range is empty.
void GameObject::RestackVisual() {
    if (!visual) return;
    const auto& siblings = Siblings();
    const auto hasVisual = [](const auto& sibling) { return sibling->visual != nullptr; };
    const int index = GetSiblingIndex();
    if (const auto later = std::find_if(siblings.begin() + index + 1, siblings.end(), hasVisual);
        later != siblings.end()) {
        visual->StackBefore(*(*later)->visual);
    } else if (const auto earlier = std::find_if(siblings.rend() - index, siblings.rend(), hasVisual);
               earlier != siblings.rend()) {
        visual->StackAfter(*(*earlier)->visual);
    }
}

}  // namespace undercut
