#pragma once

#include "base/Signal.h"
#include "model/game/GameState.h"

namespace undercut {

enum class GoToMode {
    ThroughScreen = 0,  ///< The change is made once the state's screen is up.
    AtOnce = 1,         ///< Cuts to the screen, clears the history and makes the change.
    WithoutScreen = 2,
    ScreenOnly = 3,  ///< Fades to the screen of a state that is current already.
};

/// The game's states: makes every change between them, and steps the current one.
class GameStateManager : public ModelObject {
public:
    /// That of the running game.
    static GameStateManager& Current();
    /// `None` without a game.
    static GameStateId CurrentId();

    void Initialise();

    void GoToState(GameStateId id, GoToMode mode = GoToMode::ThroughScreen, bool resume = false,
                   bool clearHistory = true);
    void ChangeState(GameState& state, bool resume);
    void ApplyStateChange(GameState& state, bool resume);
    /// Makes the idle state current without leaving the one that was, so that a loaded game can resume it unharmed.
    void Park();
    void ContinueCurrentState();

    /// One frame, with as many sub-steps as the clock's speed asks for.
    void Update();
    void Suspend() { suspended = true; }
    void Resume() { suspended = false; }

    GameState& get_CurrentState() const { return *currentState; }
    bool CurrentStateReports(GameStateId id) const { return currentState && currentState->GetId() == id; }
    bool get_ChangePending() const { return changePending; }
    /// Logs an error and gives null for an id that no state has.
    GameState* FindState(GameStateId id) const;
    template <class State>
    State& GetState() const {
        for (const auto& state : states) {
            if (auto* match = dynamic_cast<State*>(state.get())) return *match;
        }
        ThrowNullReference();
    }

    void Serialise(Archive& archive) override;

    /// After every change, in any game.
    static inline Signal<> StateChanged;

    GameStateId previousStateId = GameStateId::None;

private:
    void RunSubSteps();

    std::vector<std::unique_ptr<GameState>> states;
    Ref<GameState> currentState;
    bool changePending = false;  // A change waits for its screen.
    bool suspended = false;
};

}  // namespace undercut
