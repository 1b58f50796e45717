#include "client/screens/race/control/SimplePopupPanel.h"

#include "client/ui/ScreenKit.h"

namespace undercut {

REGISTER_BEHAVIOUR(SimplePopupPanel);

void SimplePopupPanel::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, okButton);
    okButton->clicked.Connect(*this, &SimplePopupPanel::OnButton);
}

void SimplePopupPanel::OnButton() {
    Close();
}

}  // namespace undercut
