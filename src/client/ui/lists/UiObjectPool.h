#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

namespace undercut {

/// Lends out copies of a prefab and takes them back, so that refreshing a list makes no new objects.
class UiObjectPool {
public:
    /// The copies live under `holder`. Without one the pool makes its own, and hands them out without a parent.
    UiObjectPool(Prefab prefab, int initialSize, GameObject* holder = nullptr);

    /// An active copy; a new one if none is free.
    GameObject& Get();
    template <class T>
    T* GetAs() {
        return Get().GetComponent<T>();
    }
    /// Returns false, doing nothing, for an object that is not on loan from this pool.
    bool Release(GameObject& object);

    void DestroyAll();
    void DestroyFree();
    /// Forgets the copies without touching them.
    void ClearLists();

    GameObject* GetHolder() const { return holder; }
    /// The copies that are still alive, free or on loan.
    int GetTotal() const;

private:
    Prefab prefab;
    Ref<GameObject> holder;
    bool holderGiven;
    std::vector<Ref<GameObject>> free;
    std::vector<Ref<GameObject>> used;
};

}  // namespace undercut
