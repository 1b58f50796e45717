/*
 * Shows a window of a long list on a few reused rows, with the selected entry in the middle one. A
 * turn reported by the visual and a jump made by code both end in Select, which rewrites the rows
 * before it notifies, so listeners find them up to date.
 */
#include "engine/ui/PickerWheel.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Visual.h"
#include "engine/ui/Label.h"

namespace undercut {

REGISTER_BEHAVIOUR(PickerWheel);

void PickerWheel::Wire(Fields& fields) {
    WIRE(fields, rows);
    fields.On("turn", [this](const Value& index) { Select(index.ToInt()); });
}

void PickerWheel::SetEntries(std::vector<std::string> texts) {
    entries = std::move(texts);
    SetItemCount(static_cast<int>(entries.size()));
}

void PickerWheel::SetItemCount(int count) {
    itemCount = count;
    SetProperty("count", count);
    // Brings the selection into the new range. Select does nothing when the index stays the same,
    // hence the separate BindRows after it.
    ScrollToIndex(selectedIndex);
    BindRows();
}

void PickerWheel::ScrollToIndex(int index) {
    // The inner max keeps the bounds in order for an empty wheel, whose index becomes 0.
    index = std::clamp(index, 0, std::max(itemCount - 1, 0));
    if (Visual* visual = GetGameObject().GetVisual()) visual->Call("jumpTo", {index});
    Select(index);
}

// Rows that were never active have not woken, so they are written again once they have.
void PickerWheel::OnEnable() {
    BindRows();
}

void PickerWheel::Select(int index) {
    if (std::exchange(selectedIndex, index) == index) return;
    BindRows();
    selectionChanged.Emit(index);
}

void PickerWheel::BindRows() {
    // The middle row gets the selected entry: with 5 rows and entry 0 selected, counting starts at
    // -2, so two rows are blank and the third shows entry 0.
    int index = selectedIndex - static_cast<int>(rows.size()) / 2;
    for (const Ref<Label>& row : rows) {
        auto* writer = row->GetComponent<UiSelectionBehaviour>();
        if (index < 0 || index >= itemCount) {
            row->SetText("");
        } else if (writer) {
            writer->SetEntryIndex(*this, index);
        } else {
            // The count can exceed the texts when it was set directly; such rows stay blank.
            row->SetText(index < std::ssize(entries) ? entries[index] : std::string());
        }
        ++index;
    }
}

}  // namespace undercut
