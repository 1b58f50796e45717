#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class SaveSlotActions;

/// The three save slots, from which a career is started or taken up again.
class SaveSlotsScreen : public ScreenBase {
public:
    static void RefreshIfCurrent();

    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    void GetStyleForGameMode() override;
    /// The marked button of the slot that the player most likely wants.
    bool TakeMarkedChoice() override;

private:
    void Refresh();

    std::vector<Ref<SaveSlotActions>> cards;  // By slot.
};

}  // namespace undercut
