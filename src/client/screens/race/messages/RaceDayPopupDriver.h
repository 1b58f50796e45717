#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// Turns the calls that need a decision into popups, and holds the game for each.
class RaceDayPopupDriver : public Behaviour {
protected:
    void Update() override;

private:
    static void ResumeClock();
};

}  // namespace undercut
