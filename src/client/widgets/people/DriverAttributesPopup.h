#pragma once

#include "client/ui/popups/AnimatedPanel.h"
#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class DriverStatStepper;
class PersonCard;

/// A driver's six attributes, for screens that have no room for them.
class DriverAttributesPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;
    /// Null does nothing.
    void ShowForDriver(Driver* driver);

private:
    Ref<PersonCard> personCard;
    Ref<DriverStatStepper> attributes;
    Ref<Button> closeButton;
};

}  // namespace undercut
