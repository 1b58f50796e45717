/*
 * Times each stay in a state: `OnEnter` zeroes the timer, then either the frame update or the
 * sub-step adds to it, depending on the state's kind, so no time counts twice.
 */
#include "model/game/GameState.h"

#include "base/Archive.h"
#include "base/Service.h"
#include "model/game/GameClock.h"

namespace undercut {

void GameState::OnEnter(bool) {
    timer = 0;
}

void GameState::Update() {
    if (!IsTimeRunning()) timer += GameClock::GetClampedUnscaledDelta();
}

void GameState::Step() {
    if (IsTimeRunning()) timer += GameClock::GetDeltaTime();
}

void GameState::SaveThenGoTo(GameStateId nextState, bool clearHistory) {
    Service<GameFlow>::Get().SaveGame(nextState, clearHistory);
}

void GameState::Serialise(Archive& archive) {
    archive("timer", timer);
}

}  // namespace undercut
