#pragma once

#include <vector>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class PersonCard;
class ProspectSlot;

/// The player's two drivers, with the academy's prospects beneath them.
class DriverCardsScreen : public ScreenBase {
public:
    /// Shows the screen, or redraws it if it is up.
    static void Open();
    /// Does nothing unless the screen is up.
    static void PlayCardAnimation(int seat);

    void Wire(Fields& fields) override;
    void Show() override;

private:
    std::vector<Ref<PersonCard>> cards;
    std::vector<Ref<ProspectSlot>> prospectSlots;
};

}  // namespace undercut
