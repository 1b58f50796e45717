/*
 * Lets the player pick an empty slot and copies a career there. Open gathers the empty slots and
 * binds them to the selector, whose choice ShowDestination mirrors on the second card and Confirm
 * takes as the target. The slots screen is refreshed after the copy, since its cards read their
 * state just when they are set.
 */
#include "client/screens/management/slots/SaveSlotPopup.h"

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/screens/management/slots/SaveSlotActions.h"
#include "client/screens/management/slots/SaveSlotsScreen.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/controls/OptionSelector.h"
#include "engine/Ui.h"
#include "model/save/SaveSystem.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(SaveSlotPopup);

void SaveSlotPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, confirmButton, cancelButton, sourceCard, destinationCard, destinationSelector);
    confirmButton->OnClick(*this, [this] { Confirm(); });
    cancelButton->OnClick(*this, [this] { Hide(); });
}

void SaveSlotPopup::Open(SaveSlot sourceSlot) {
    std::vector<SaveSlot> candidates;
    std::vector<std::string> titles;
    // Both lists grow together, so a title and its slot share an index. If just the third slot is
    // empty, there is one candidate, titled with number 3.
    for (const SaveSlot slot : kSaveSlots) {
        if (!App::get_Instance().saveSystem->IsSlotEmpty(slot)) continue;
        candidates.push_back(slot);
        TextArgs::number = ToInt(slot) + 1;
        titles.push_back(Localisation::GetText("Slots.Slot"));
    }
    if (candidates.empty()) return;

    source = sourceSlot;
    sourceCard->SetSlot(source);
    destinationSelector->BindItems(
        candidates, [this] { ShowDestination(); }, titles);
    // Called directly as well, so that the card is right before the player first changes the
    // selector.
    ShowDestination();
    ShowPanel();
}

void SaveSlotPopup::ShowDestination() {
    destinationCard->SetSlot(destinationSelector->GetSelectedItem<SaveSlot>());
}

void SaveSlotPopup::Confirm() {
    // Held by value, so reloading the slots in the refresh below leaves it intact for the notice.
    // Empty means that the copy succeeded.
    const std::optional<SaveFileProblem> problem =
        App::get_Instance().saveSystem->CopySlot(source, destinationSelector->GetSelectedItem<SaveSlot>());
    Hide();
    SaveSlotsScreen::RefreshIfCurrent();
    if (!problem) return;
    TextArgs::text2 = problem->file.string() + ": " + Localisation::GetEnumText(problem->fault);
    TwoButtonPopup::ShowNotice("Slots.Copy.Failed", "Slots.Copy.Failed.Title");
}

}  // namespace undercut
