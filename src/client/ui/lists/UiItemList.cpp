/*
 * Keeps an ordered list of rows, taken from a pool or made straight from the prefab, and shows,
 * hides and discards them by index. Changes to the list set a flag that Update reads: in
 * one-by-one mode the rows in use are then hidden and brought back in turn from a queue. Code that
 * hides or discards a row must also take it out of that queue, or it would reappear later.
 */
#include "client/ui/lists/UiItemList.h"

#include <algorithm>

#include "client/ui/UiUtility.h"
#include "client/ui/lists/UiObjectPool.h"
#include "engine/Ui.h"
#include "model/game/GameClock.h"

namespace undercut {

REGISTER_BEHAVIOUR(UiItemList);

UiItemList::UiItemList() = default;
UiItemList::~UiItemList() = default;

void UiItemList::Wire(Fields& fields) {
    WIRE(fields, row, container, appearMode, appearInterval, usePool, poolSize);
    WIRE_OPTIONAL(fields, scrollView);
}

void UiItemList::BaseHook() {
    pool.reset();
}

GameObject& UiItemList::AddItem() {
    // Made only now because it needs the wired fields; after BaseHook has dropped the pool, the
    // next row makes a new one.
    if (usePool && !pool) pool = std::make_unique<UiObjectPool>(row, poolSize, container);
    GameObject& item = pool ? pool->Get() : row.Instantiate(container);
    item.SetParent(container);
    Add(item);
    return item;
}

GameObject& UiItemList::GetOrAddItem(int index) {
    // Adds a single row however far off the index is: with 3 rows, index 7 yields row 3. Callers
    // therefore count up from 0 without gaps, as Fill does.
    if (index >= GetCount()) return AddItem();
    GameObject& item = Required(GetItem(index));
    item.SetActive(true);
    return item;
}

void UiItemList::Add(GameObject& item) {
    items.emplace_back(item);
    MarkChanged();
}

void UiItemList::ShowAll() {
    GameUtility::SetActiveAll(items, true);
}

void UiItemList::HideFrom(int index) {
    for (; index < GetCount(); ++index) {
        GameUtility::SetActiveIfChanged(GetItem(index), false);
        std::erase(waitingToAppear, GetItem(index));
    }
}

void UiItemList::RemoveAt(int index) {
    if (index < GetCount()) Remove(GetItem(index));
}

void UiItemList::Remove(const GameObject* item) {
    const auto slot = std::find(items.begin(), items.end(), item);
    if (!item || slot == items.end()) return;
    GameObject* removed = *slot;
    items.erase(slot);
    Discard(removed);
    MarkChanged();
}

void UiItemList::Clear() {
    for (GameObject* item : std::exchange(items, {})) Discard(item);
    MarkChanged();
}

void UiItemList::ForgetItems() {
    items.clear();
    waitingToAppear.clear();
    MarkChanged();
}

void UiItemList::ReorderSiblings(Order order) {
    for (int i = 0; i < GetCount(); ++i) {
        if (GameObject* item = GetItem(order == Order::AsListed ? i : GetCount() - 1 - i)) item->SetParent(container);
    }
}

void UiItemList::Update() {
    if (appearMode == AppearMode::OneByOne) RevealNext();
    // The request is used up even when there is no scroll view.
    if (std::exchange(scrollToTop, false) && scrollView) scrollView->ScrollToTop();
}

void UiItemList::Discard(GameObject* item) {
    if (!item) return;
    std::erase(waitingToAppear, item);
    // The pool refuses a row it did not lend, such as one listed through Add or lent by a pool
    // since dropped, and that row is destroyed instead.
    if (!pool || !pool->Release(*item)) item->Destroy();
}

// Only the rows in use take part, so that spare ones hidden by their screen stay hidden.
void UiItemList::RevealNext() {
    if (std::exchange(changed, false)) {
        std::vector<Ref<GameObject>> inUse;
        // Picked before HideAll, which deactivates the rows and takes them out of the queue. A row
        // still waiting is inactive but counts as in use.
        std::copy_if(items.begin(), items.end(), std::back_inserter(inUse), [this](const GameObject* item) {
            return item &&
                   (item->IsActiveSelf() || std::count(waitingToAppear.begin(), waitingToAppear.end(), item) > 0);
        });
        HideAll();
        waitingToAppear = std::move(inUse);
    }
    if (waitingToAppear.empty()) return;
    appearTimer += GameClock::GetClampedUnscaledDelta();
    // At most one row appears per frame, and surplus time is dropped: with an interval of 0.1 and
    // frames of 0.04, a row appears on every third frame.
    if (appearTimer < appearInterval) return;
    appearTimer = 0;
    GameObject* next = waitingToAppear.front();
    waitingToAppear.erase(waitingToAppear.begin());
    GameUtility::SetActiveIfChanged(next, true);
}

}  // namespace undercut
