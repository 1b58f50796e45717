/*
 * Works out from the scroll position which entries the pooled rows should show, and sizes two
 * spacers to stand in for the entries above and below. Filling the rows is left to the owner.
 */
#include "client/ui/lists/ScrollingItemList.h"

#include <algorithm>

#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(ScrollingItemList);

void ScrollingItemList::Wire(Fields& fields) {
    UiItemList::Wire(fields);
    WIRE(fields, topSpacer, bottomSpacer, rowHeight, spacing);
    scrollView->scrolled.Connect(*this, [this] { scrolled.Emit(); });
}

bool ScrollingItemList::SetItemCount(int count, bool force) {
    const int window = std::min(poolSize, count);
    const float middle = (1 - scrollView->GetPosition()) * static_cast<float>(count);
    // Centres the window on the scroll position, where 1 is the top. With 10 rows, 100 entries and
    // position 0.5, first is 50 - 5 = 45; at the bottom 95 is clamped to 90.
    const int first = std::clamp(Math::RoundToInt(middle - 0.5f * static_cast<float>(poolSize)), 0, count - window);
    if (count == itemCount && first == firstIndex && !force) return false;
    itemCount = count;
    firstIndex = first;

    for (int i = 0; i < window; ++i) GetOrAddItem(i);
    HideFrom(window);
    bottomSpacer->SetAsLastSibling();
    StandInForRows(*topSpacer, first);
    StandInForRows(*bottomSpacer, count - first - window);
    return true;
}

std::vector<GameObject*> ScrollingItemList::GetShownItems() const {
    return {GetItems().begin(), GetItems().begin() + std::min({poolSize, itemCount, GetCount()})};
}

void ScrollingItemList::StandInForRows(GameObject& spacer, int rows) const {
    spacer.SetActive(rows > 0);
    // The gap after the last row is left out: 3 rows of 40 with spacing 10 give 140.
    if (rows > 0) spacer.GetRect().SetPreferredHeight(static_cast<float>(rows) * (rowHeight + spacing) - spacing);
}

}  // namespace undercut
