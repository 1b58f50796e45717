/*
 * Owns the states of a game and carries each change from one to the next. A request enters through
 * `GoToState`, which either waits for the target's screen by way of `ChangeState` or acts at once,
 * and both paths end in `ApplyStateChange`. `Initialise` has to create the states first, as the
 * other methods rely on a current one. Each frame, `Update` runs the current state once and, where
 * time runs, splits the frame into sub-steps scaled by the clock.
 */
#include "model/game/GameStateManager.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Service.h"
#include "base/Time.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(GameStateManager);

GameStateManager& GameStateManager::Current() {
    return *Game::Current().states;
}

GameStateId GameStateManager::CurrentId() {
    return Game::HasGame() && Current().currentState ? Current().currentState->GetId() : GameStateId::None;
}

void GameStateManager::Initialise() {
    GameFlow* flow = Service<GameFlow>::Find();
    if (!flow) return;
    states = flow->CreateStates();
    // `ApplyStateChange` reads the current state unchecked, so one must be in place before the
    // first change.
    Park();
    currentState->OnEnter(false);
}

void GameStateManager::GoToState(GameStateId id, GoToMode mode, bool resume, bool clearHistory) {
    constexpr float kFadeSeconds = 1.5f;
    GameState* state = FindState(id);
    // An unknown id leaves the current state and the screen as they were; `FindState` has logged
    // it.
    if (!state) return;
    if (mode == GoToMode::ThroughScreen) return ChangeState(*state, resume);

    const bool fades = mode == GoToMode::ScreenOnly;
    const std::string_view screen = mode == GoToMode::WithoutScreen ? "" : state->GetScreen(resume).name;
    if (!screen.empty()) {
        GameFlow& flow = Service<GameFlow>::Get();
        flow.ShowScreen(
            fades ? StateScreen{screen, Transition::Fade, kFadeSeconds} : StateScreen{screen, Transition::Cover}, {});
        if (clearHistory || !fades) flow.ClearHistory();
    }
    // `ScreenOnly` stops short of this, so the state is neither left nor entered again.
    if (mode != GoToMode::ScreenOnly) ApplyStateChange(*state, resume);
}

void GameStateManager::ChangeState(GameState& state, bool resume) {
    // Blocks `ContinueCurrentState` until the change is applied, so that a second press during a
    // fade does nothing.
    changePending = true;
    const StateScreen screen = state.GetScreen(resume);
    if (screen.name.empty()) return ApplyStateChange(state, resume);
    // This manager owns the states, so a `next` that still lives also shows that `this` does.
    Service<GameFlow>::Get().ShowScreen(screen, [this, next = Ref(&state), resume] {
        if (next) ApplyStateChange(*next, resume);  // Unless the game has ended meanwhile.
    });
}

void GameStateManager::ApplyStateChange(GameState& state, bool resume) {
    previousStateId = currentState->GetId();
    currentState->OnExit(state);
    currentState = state;
    // Cleared before the state is entered, so that a further change begun on entry keeps its own
    // pending mark.
    changePending = false;
    resume ? state.OnResume() : state.OnEnter(false);
    StateChanged.Emit();
    suspended = false;
}

void GameStateManager::Park() {
    currentState = FindState(GameStateId::Idle);
}

void GameStateManager::ContinueCurrentState() {
    // While a change is on its way, the old state has had its continue already.
    if (currentState && !changePending) currentState->Continue();
}

void GameStateManager::Update() {
    if (!currentState || suspended) return;
    const bool isTimeRunning = currentState->IsTimeRunning();
    currentState->Update();
    if (isTimeRunning) RunSubSteps();
}

void GameStateManager::RunSubSteps() {
    const GameClock& clock = *Game::Current().clock;
    // Capped, so that a slow frame slows the race rather than making it jump.
    const float frameSeconds = std::min(GameClock::GetClampedUnscaledDelta(), Time::FrameSeconds);
    // Rounded up, so no sub-step covers more than one frame's time: speed 2.5 gives 3 steps of 2.5
    // / 3 frames each. Speed 0 gives none, and the delta stays 0.
    const int count = Math::CeilToInt(clock.GetSpeed());
    GameClock::SetStepDelta(0);
    if (count < 1) return;
    GameClock::stepDelta = frameSeconds * clock.GetSpeed() / static_cast<float>(count);
    // The pause is asked for before each step, so one set within a step drops the rest of the
    // frame.
    for (int i = 0; i < count && !clock.IsPaused(); ++i) currentState->Step();
}

GameState* GameStateManager::FindState(GameStateId id) const {
    for (const auto& state : states) {
        if (state->GetId() == id) return state.get();
    }
    Log::Error("There is no game state ", ToInt(id));
    return nullptr;
}

void GameStateManager::Serialise(Archive& archive) {
    archive("states", states)("currentState", currentState)("previousStateId", previousStateId);
    // `FindState` reads each state without a null check.
    archive.Require(!Contains(states, nullptr), "a game state is missing");
}

}  // namespace undercut
