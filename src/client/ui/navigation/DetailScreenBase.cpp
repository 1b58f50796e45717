/*
 * Connects an optional button to the subclass's OnActionPressed when the canvases are set up;
 * without the button, the steps for it do nothing.
 */
#include "client/ui/navigation/DetailScreenBase.h"

#include "engine/Ui.h"

namespace undercut {

void DetailScreenBase::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE_OPTIONAL(fields, actionButton);
}

void DetailScreenBase::SetupCanvases() {
    ScreenBase::SetupCanvases();
    if (actionButton) actionButton->clicked.Connect(*this, &DetailScreenBase::OnActionPressed);
}

void DetailScreenBase::Show() {
    // Reset before the base's Show, whose OnShowHook may then hide the button again.
    SetActionButtonVisible(true);
    ScreenBase::Show();
}

void DetailScreenBase::SetActionButtonVisible(bool visible) {
    if (actionButton) actionButton->SetActive(visible);
}

}  // namespace undercut
