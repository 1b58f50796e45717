/*
 * Fills the panel with one row per entry, made anew from the prefab at each showing, and then
 * opens it.
 */
#include "client/services/PlatformListPopup.h"

#include "engine/Ui.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(PlatformListPopup);

void PlatformListPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, titleText, closeButton, rows, rowPrefab);
    closeButton->OnClick(*this, [this] { Hide(); });
}

void PlatformListPopup::Show(std::string_view titleKey, const std::vector<PlatformListEntry>& entries) {
    titleText->SetText(Localisation::GetText(titleKey));
    // The rows of the last showing go first, or the new list would be added below the old one.
    for (GameObject* old : rows->GetChildren()) old->Destroy();
    for (const PlatformListEntry& entry : entries) {
        GameObject& row = rowPrefab.Instantiate(rows);
        // The row reads its content by these property names, so they have to match the prefab's.
        row.SetProperty("heading", entry.title);
        row.SetProperty("detail", entry.detail);
        row.SetProperty("earned", entry.isEarned);
        row.SetProperty("record", entry.isRecord);
    }
    ShowPanel();
}

}  // namespace undercut
