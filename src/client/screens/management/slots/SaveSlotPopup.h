#pragma once

#include <vector>

#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

class OptionSelector;
class SaveSlotActions;
enum class SaveSlot;

/// Copies a career into one of the empty slots.
class SaveSlotPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    /// Does nothing when no slot is empty.
    void Open(SaveSlot sourceSlot);

private:
    void ShowDestination();
    void Confirm();

    Ref<Button> confirmButton, cancelButton;
    Ref<SaveSlotActions> sourceCard, destinationCard;
    Ref<OptionSelector> destinationSelector;
    SaveSlot source{};
};

}  // namespace undercut
