/*
 * Shows both bars in their setup and standard modes, with the HUD's buttons hidden and its extras
 * visible.
 */
#include "client/screens/shell/PlainHudScreen.h"

#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(PlainHudScreen);

void PlainHudScreen::Show() {
    ScreenBase::Show();
    SetBottomBarMode(BottomBarMode::Setup);
    SetTopBarMode(TopBarMode::Standard);
    SetHudButtonsVisible(false);
    SetHudExtrasVisible(true);
}

}  // namespace undercut
