#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// The keys that a desktop player expects, each standing for a control on show: Escape ends the typing of a name,
/// else leaves the tour's offer to its answer, else closes the top popup, the game menu or a panel of the screen, else
/// goes back as the back arrow would, else opens the game menu. Return ends the typing of a name, else answers the
/// tour's message, else carries on a popup that only tells something, else presses the top bar's continue, or the
/// screen's own where the top bar is hidden, or on a screen with neither the choice it marks as the way on.
class DesktopKeys : public Behaviour {
protected:
    void Update() override;

private:
    static void OnEscape();
    static void OnReturn();
};

}  // namespace undercut
