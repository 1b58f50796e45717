#pragma once

#include "client/app/modes/GameMode.h"
#include "client/ui/navigation/ScreenBase.h"
#include "model/game/GameState.h"

namespace undercut {

/// The switch between the menu, the hub and the track: behind a transition screen it drops the screens that the
/// target does not need and loads those that it does, a step each frame.
class SceneLoadGameMode : public GameMode {
public:
    static constexpr GameModeId kId = GameModeId::SceneLoad;

    // Each sets the switch up and starts it.
    static void SwitchToGame(GameStateId state, bool resume = false);
    /// Ends the running game without saving.
    static void SwitchToMenu();

    /// For a switch that something else will start.
    void Setup(GameModeId mode, GameStateId state, bool resumeState);
    GameStateId get_TargetState() const { return targetState; }

    GameModeId GetId() const override { return kId; }
    void Enter(GameModeId previous) override;
    void Exit(GameModeId next) override;
    void Update() override;

private:
    enum class Step { Idle = 0, Clear = 1, Destroy = 2, Release = 3, Load = 4, Wait = 5 };

    ScreenGroup ChooseGroup() const;
    void Clear();
    void Load();
    void Finish();

    Step step = Step::Idle;
    GameModeId targetMode = GameModeId::None;
    GameStateId targetState = GameStateId::None;
    bool resume = false;
    ScreenGroup targetGroup = ScreenGroup::None;
};

}  // namespace undercut
