#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

class Label;
class PickerWheel;

/// Writes the text of one row of a picker wheel. It sits beside the row's `Label`; the wheel names it as `itemType`.
class UiSelectionBehaviour : public Behaviour {
public:
    virtual void SetEntryIndex(PickerWheel& wheel, int index) = 0;
};

/// A column of entries that turns until one rests in the middle. A few rows are reused for all of them.
class PickerWheel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Shows these texts; for a wheel without an `itemType`.
    void SetEntries(std::vector<std::string> texts);
    /// For a wheel whose `itemType` writes the rows. Also rewrites the rows when the count is unchanged.
    void SetItemCount(int count);
    int GetItemCount() const { return itemCount; }

    int GetSelectedIndex() const { return selectedIndex; }
    /// Clamps the index, and notifies at once if that is a change.
    void ScrollToIndex(int index);

    Signal<int> selectionChanged;

protected:
    void OnEnable() override;

private:
    void Select(int index);
    void BindRows();

    std::vector<Ref<Label>> rows;
    std::vector<std::string> entries;
    int itemCount = 0;
    int selectedIndex = 0;
};

}  // namespace undercut
