#include "client/ui/hud/SessionPause.h"

#include <utility>
#include <vector>

#include "model/game/Game.h"
#include "model/game/GameClock.h"

namespace undercut {

void SessionPause::Begin() {
    GameClock& clock = *Game::Current().clock;
    resumeOnEnd = !clock.IsPausedBy(PauseReason::Player);
    clock.Pause(PauseReason::Player);
}

bool SessionPause::End() {
    if (!std::exchange(resumeOnEnd, false) || !Game::HasGame()) return false;
    // Lifting the player's pause lifts every other one, so whatever still holds the game, as the options, a popup or
    // the window's loss of the foreground do, takes its pause back.
    GameClock& clock = *Game::Current().clock;
    std::vector<PauseReason> stillHeld;
    for (const PauseReason reason : {PauseReason::Background, PauseReason::Popup})
        if (clock.IsPausedBy(reason)) stillHeld.push_back(reason);
    clock.Resume(PauseReason::Player);
    for (const PauseReason reason : stillHeld) clock.Pause(reason);
    return !clock.IsPaused();
}

}  // namespace undercut
