/*
 * Shows the screen named by the wired nextScreen field when the continue press arrives, and
 * returns true to report the press as taken.
 */
#include "client/ui/navigation/SimpleLinkScreen.h"

#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(SimpleLinkScreen);

void SimpleLinkScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, nextScreen);
}

void SimpleLinkScreen::Show() {
    ScreenBase::Show();
    SetTopBarMode(TopBarMode::Standard);
}

bool SimpleLinkScreen::ReturnFalseHook() {
    UiManager::get_Instance().ShowScreen(nextScreen);
    return true;
}

}  // namespace undercut
