/*
 * Decides what continue and back do on a tabbed editor, by whether the screen was given data to
 * edit. Derived screens fill their panels and then call BeginEditing; MarkChanged notes later
 * edits, and Commit writes them. In a new career both directions commit without asking, while an
 * edit asks before it saves or discards.
 */
#include "client/screens/management/setup/EditorScreen.h"

#include "base/Strings.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "engine/Ui.h"

namespace undercut {

void EditorScreen::BeginEditing(std::string_view editTitleKey) {
    // Cleared last in a Show, so that changes reported while the panels were being filled do not
    // count as edits.
    changed = false;
    SetAddToHistory(!IsEditing());
    UpdateInputState();
    UpdateHudMessage();
    if (!IsEditing()) return;
    SetBottomBarMode(BottomBarMode::Editing);
    SetTopBarMode(TopBarMode::Editing);
    SetTopBarSubtitle("Editor.Save");
    SetTopBarTitle(editTitleKey);
}

// Blank inputs come first, so nothing incomplete is committed. In the set-up, Commit waits until
// no tab is left unvisited.
bool EditorScreen::ReturnFalseHook() {
    if (!inputsComplete) {
        PointAtBlankInput();
    } else if (IsEditing()) {
        const auto save = [this] {
            Commit();
            LeaveAfterSaving();
        };
        PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Common.Cancel", save, "Editor.Save", "Editor.Save.Message",
                                                    "Editor.Save.Title");
    } else if (!SelectFirstUnvisitedTab()) {
        Commit();
        UiManager::get_Instance().ShowScreen(GetNextSetupScreen());
    }
    return true;
}

// True means that the popup now decides. False lets back go ahead: with blank inputs nothing is
// committed, and an unchanged edit closes without a question.
bool EditorScreen::GoHomeOnBack() {
    if (!inputsComplete) return false;
    if (!IsEditing()) Commit();  // A step back in the set-up loses nothing.
    if (!IsEditing() || !changed) return false;
    PopupLayer::GetPopup<TwoButtonPopup>().Show(
        {}, "Common.Cancel", [] { UiManager::get_Instance().GoBack(); }, "Editor.Discard", "Editor.Discard.Message",
        "Editor.Discard.Title");
    return true;
}

void EditorScreen::LeaveAfterSaving() {
    UiManager::get_Instance().GoBack();
}

void EditorScreen::PointAtBlankInput() {
    // The tab is opened before the field is activated, so that the field is on show.
    tabs.front()->SetIsOn(true);  // Both editors have their names on the first tab.
    for (const auto& input : requiredInputs) {
        if (Strings::Trim(input->GetText()).empty()) return input->Activate();
    }
}

}  // namespace undercut
