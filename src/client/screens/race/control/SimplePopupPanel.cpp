/*
 * Records the info popup as seen when the OK button is pressed, not when the panel is shown, and
 * then closes the panel.
 */
#include "client/screens/race/control/SimplePopupPanel.h"

#include "client/ui/ScreenKit.h"
#include "model/game/Game.h"
#include "model/game/TutorialManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(SimplePopupPanel);

void SimplePopupPanel::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, okButton);
    okButton->clicked.Connect(*this, &SimplePopupPanel::OnButton);
}

void SimplePopupPanel::OnButton() {
    Game::Current().tutorial->MarkInfoPopupSeen();
    Close();
}

}  // namespace undercut
