#pragma once

#include "base/Signal.h"
#include "client/ui/lists/UiItemList.h"

namespace undercut {

/// A long list that keeps only a window of rows alive and slides it through the data: the kit's `LongItemList`.
/// On `scrolled` its owner calls `SetItemCount` and, if that says so, fills shown row i with entry `GetFirstIndex` + i.
class ScrollingItemList : public UiItemList {
public:
    void Wire(Fields& fields) override;

    /// Moves the window to the scroll position. Returns whether the rows need filling, as they always do when forced.
    bool SetItemCount(int count, bool force);
    std::vector<GameObject*> GetShownItems() const;
    int GetFirstIndex() const { return firstIndex; }

    Signal<> scrolled;

private:
    void StandInForRows(GameObject& spacer, int rows) const;

    Ref<GameObject> topSpacer;
    Ref<GameObject> bottomSpacer;
    float rowHeight = 0;
    float spacing = 0;
    int itemCount = 0;
    int firstIndex = -1;
};

}  // namespace undercut
