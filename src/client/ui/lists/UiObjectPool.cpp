/*
 * Moves copies of a prefab between a free list and a list of those on loan. Get activates a copy
 * and Release deactivates it, so a borrower gives a copy back instead of destroying it if it is to
 * be reused.
 */
#include "client/ui/lists/UiObjectPool.h"

#include <algorithm>

namespace undercut {

UiObjectPool::UiObjectPool(Prefab prefab, int initialSize, GameObject* holder)
    : prefab(std::move(prefab)), holder(holder), holderGiven(holder != nullptr) {
    // The parameters hide the fields of the same name, and the prefab parameter has been moved
    // from, so the body must go through this.
    if (!holderGiven) this->holder = GameObject::Create("Pool of " + this->prefab.GetName());
    for (int i = 0; i < initialSize; ++i) free.emplace_back(this->prefab.Instantiate(this->holder, false));
}

GameObject& UiObjectPool::Get() {
    // Copies destroyed while free are dropped first, so that the entry taken from the back is a
    // live one.
    std::erase_if(free, [](const GameObject* object) { return !object || object->IsDestroyed(); });
    if (free.empty()) free.emplace_back(prefab.Instantiate(holder, false));
    GameObject& object = *used.emplace_back(free.back());
    free.pop_back();
    if (!holderGiven) object.SetParent(nullptr);
    object.SetActive(true);
    return object;
}

bool UiObjectPool::Release(GameObject& object) {
    // Erasing doubles as the test for a loan: a second Release of the same copy finds nothing, so
    // it cannot enter the free list twice.
    if (std::erase(used, &object) == 0) return false;
    object.SetActive(false);
    free.emplace_back(object);
    if (!holderGiven) object.SetParent(holder);
    return true;
}

int UiObjectPool::GetTotal() const {
    const auto alive = [](const Ref<GameObject>& object) { return object && !object->IsDestroyed(); };
    return static_cast<int>(std::ranges::count_if(free, alive) + std::ranges::count_if(used, alive));
}

void UiObjectPool::DestroyAll() {
    for (const Ref<GameObject>& object : std::exchange(used, {})) free.push_back(object);
    DestroyFree();
}

void UiObjectPool::DestroyFree() {
    for (GameObject* object : std::exchange(free, {})) {
        if (object) object->Destroy();
    }
}

void UiObjectPool::ClearLists() {
    free.clear();
    used.clear();
}

}  // namespace undercut
