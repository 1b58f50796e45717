/*
 * An animated panel that shows one driver's card and attributes, and hides itself through its own
 * close button.
 */
#include "client/widgets/people/DriverAttributesPopup.h"

#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/ValueStepper.h"
#include "engine/Ui.h"
#include "model/people/drivers/Driver.h"

namespace undercut {

REGISTER_BEHAVIOUR(DriverAttributesPopup);

void DriverAttributesPopup::Wire(Fields& fields) {
    // The base class wires its own part of the panel from the same fields.
    AnimatedPanel::Wire(fields);
    WIRE(fields, personCard, attributes, closeButton);
    closeButton->OnClick(*this, [this] { Hide(); });
}

void DriverAttributesPopup::ShowForDriver(Driver* driver) {
    if (!driver) return;
    ShowPanel();
    personCard->SetPerson(*driver);
    attributes->Bind(*driver);
}

}  // namespace undercut
