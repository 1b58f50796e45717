/*
 * Remembers in one flag whether `Begin` was what stopped the clock. `End` clears the flag as it
 * reads it, so a second call does nothing.
 */
#include "client/screens/race/views/SessionPause.h"

#include <utility>

#include "model/game/Game.h"
#include "model/game/GameClock.h"

namespace undercut {

void SessionPause::Begin() {
    GameClock& clock = *Game::Current().clock;
    resumeOnEnd = !clock.IsPausedBy(PauseReason::Player);
    clock.Pause(PauseReason::Player);
}

void SessionPause::End() {
    if (std::exchange(resumeOnEnd, false) && Game::HasGame()) Game::Current().clock->Resume(PauseReason::Player);
}

}  // namespace undercut
