#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "model/ModelObject.h"

namespace undercut {

enum class GameStateId {
    None = 0,
    Management = 1,
    ManagementEntry = 3,
    RaceWeekend = 6,
    WeekendSummary = 7,
    SessionSetup = 8,
    SessionResults = 9,
    RaceSetup = 10,  ///< Before qualifying.
    NextSession = 11,
    RaceGame = 12,        ///< Qualifying.
    SessionPrepare = 13,  ///< Before the race.
    WeekendEnd = 14,
    SessionStart = 15,
    SessionRun = 16,  ///< The race.
    SeasonEnd = 17,
    OffSeason = 18,
    Idle = 19,
    GameStart = 20,
    SeasonStart = 21,  ///< Choosing a single event.
};

enum class GameStateKind { Menu = 1, TimeRunning = 3, Idle = 7 };

enum class Transition {
    Cut = 0,
    Fade = 1,   ///< Out for half the time, and in for the other half.
    Cover = 2,  ///< Dark at once, then in.
};

/// The screen that a state wants, and how it comes up.
struct StateScreen {
    std::string_view name;  // Empty for none.
    Transition transition = Transition::Cut;
    float seconds = 0;
};

/// One stage in the flow of a game, such as the weekly hub or the race.
class GameState : public ModelObject {
public:
    virtual GameStateId GetId() const = 0;
    virtual GameStateKind GetKind() const { return GameStateKind::Idle; }
    virtual GameStateId GetNextState() const { return GameStateId::None; }
    /// Asked before the state is entered; `resume` after a load.
    virtual StateScreen GetScreen(bool /*resume*/) { return {}; }

    virtual void OnEnter(bool restart);
    virtual void OnExit(GameState& /*next*/) {}
    /// In place of `OnEnter` when a loaded game goes on.
    virtual void OnResume() { OnEnter(true); }
    /// Once a frame.
    virtual void Update();
    /// Once a sub-step, in a time-running state.
    virtual void Step();
    /// The player's continue action.
    virtual void Continue() {}

    bool IsMenuKind() const { return GetKind() == GameStateKind::Menu; }
    bool IsTimeRunning() const { return GetKind() == GameStateKind::TimeRunning; }
    float get_Timer() const { return timer; }

    /// Enters the next state at once, saves, and then shows that state's screen.
    static void SaveThenGoTo(GameStateId nextState, bool clearHistory);

    void Serialise(Archive& archive) override;

private:
    float timer = 0;  // Seconds in the state.
};

/// What the state machine needs of the client, which provides it as a service. Without it a game has no states.
class GameFlow {
public:
    virtual ~GameFlow() = default;

    virtual std::vector<std::unique_ptr<GameState>> CreateStates() = 0;
    virtual void ShowScreen(const StateScreen& screen, std::function<void()> onSwap) = 0;
    virtual void ClearHistory() = 0;
    virtual void SaveGame(GameStateId nextState, bool clearHistory) = 0;
};

}  // namespace undercut
