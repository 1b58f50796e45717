/*
 * Derives the number of lit start lights from the start state's timer each time it is refreshed,
 * and hides the lights in any other state.
 */
#include "client/screens/race/hud/SessionStartAnimation.h"

#include "client/app/states/RaceStates.h"
#include "engine/Ui.h"
#include "model/game/GameStateManager.h"
#include "model/race/session/SessionRunner.h"

namespace undercut {

REGISTER_BEHAVIOUR(SessionStartAnimation);

void SessionStartAnimation::Refresh() {
    constexpr int kLightCount = 5;
    constexpr float kDarkSeconds = 0.4f;
    SetActive(GameStateManager::CurrentId() == GameStateId::SessionStart);
    // The start state is fetched below, so any other state must leave first.
    if (!IsActiveSelf()) return;

    const float seconds = GameStateManager::Current().GetState<SessionStartState>().startTimer;
    const bool areOut = seconds > SessionRunner::kStartSequenceSeconds - kDarkSeconds;
    // One light for each whole second, up to five: 0.9 lights none, 3.7 lights three. The closing
    // 0.4 seconds of the sequence light none.
    SetProperty("litCount", areOut ? 0 : std::min(static_cast<int>(seconds), kLightCount));
}

}  // namespace undercut
