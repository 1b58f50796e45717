#pragma once

#include <memory>
#include <vector>

#include "client/ui/GameBehaviour.h"
#include "engine/scene/Prefab.h"

namespace undercut {

class UiObjectPool;

/// A list of rows made from one prefab: the kit's `ItemList` and `ItemStack`. Rows are kept and reused.
class UiItemList : public GameBehaviour {
public:
    enum class AppearMode { OneByOne = 0, AtOnce = 1 };
    enum class Order { AsListed = 0, Reversed = 1 };

    UiItemList();
    ~UiItemList() override;
    void Wire(Fields& fields) override;
    void BaseHook() override;

    /// Shows exactly `count` rows, calling `fill(row, index)` with the `T` on each one's root.
    template <class T, class Filler>
    void Fill(int count, Filler fill) {
        for (int index = 0; index < count; ++index) fill(GetOrAddItem<T>(index), index);
        HideFrom(count);
    }

    // These throw if the row's root has no `T`.
    template <class T>
    T& AddItem() {
        return Required(AddItem().GetComponent<T>());
    }
    /// Shows the row at `index`, or adds one to the end if the list is too short.
    template <class T>
    T& GetOrAddItem(int index) {
        return Required(GetOrAddItem(index).GetComponent<T>());
    }
    GameObject& AddItem();
    GameObject& GetOrAddItem(int index);
    /// Lists an object that was made elsewhere.
    void Add(GameObject& item);

    int GetCount() const { return static_cast<int>(items.size()); }
    const std::vector<Ref<GameObject>>& GetItems() const { return items; }
    /// Null for a row that was destroyed.
    GameObject* GetItem(int index) const { return items.at(index); }
    template <class T>
    T* GetItemAs(int index) const {
        const GameObject* item = GetItem(index);
        return item ? item->GetComponent<T>() : nullptr;
    }

    void ShowAll();
    void HideAll() { HideFrom(0); }
    void HideFrom(int index);

    void RemoveAt(int index);
    void Remove(const GameObject* item);
    void Clear();
    /// Empties the list without touching the rows.
    void ForgetItems();
    void ReorderSiblings(Order order);

    /// Takes effect in the next frame, when the rows are in place.
    void RequestScrollToTop() { scrollToTop = true; }
    /// Makes the rows of a one-by-one list appear again.
    void MarkChanged() { changed = true; }
    bool IsPooled() const { return usePool; }

protected:
    void Update() override;

    Prefab row;
    Ref<GameObject> container;
    Ref<ScrollView> scrollView;  // Optional.
    int poolSize = 0;

private:
    void Discard(GameObject* item);
    void RevealNext();

    AppearMode appearMode = AppearMode::AtOnce;
    float appearInterval = 0;  // Seconds.
    bool usePool = true;
    std::unique_ptr<UiObjectPool> pool;  // Made for the first row.
    std::vector<Ref<GameObject>> items;
    std::vector<Ref<GameObject>> waitingToAppear;
    float appearTimer = 0;
    bool changed = false;
    bool scrollToTop = false;
};

}  // namespace undercut
