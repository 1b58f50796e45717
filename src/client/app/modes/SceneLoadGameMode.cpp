/*
 * Swaps one set of scenes for another behind a transition screen, in steps spread over several
 * updates. Setup stores the target and entering the mode restarts the sequence: unload, destroy
 * the game if the front end is next, release memory, load, wait, finish. The group chosen in the
 * first step decides what is kept, loaded and waited for. Finish enters the target mode and after
 * it the target state.
 */
#include "client/app/modes/SceneLoadGameMode.h"

#include <malloc.h>

#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/scene/SceneView.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/platform/Application.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

void SceneLoadGameMode::SwitchToGame(GameStateId state, bool resume) {
    GameModeManager::Current().GetMode<SceneLoadGameMode>().Setup(GameModeId::Play, state, resume);
    GameModeManager::Current().ChangeMode(kId);
}

void SceneLoadGameMode::SwitchToMenu() {
    GameModeManager::Current().GetMode<SceneLoadGameMode>().Setup(GameModeId::FrontEnd, GameStateId::None, false);
    GameModeManager::Current().ChangeMode(kId);
}

// Only stores the target. The step is left alone, so nothing runs until the mode is entered.
void SceneLoadGameMode::Setup(GameModeId mode, GameStateId state, bool resumeState) {
    targetMode = mode;
    targetState = state;
    resume = resumeState;
}

void SceneLoadGameMode::Enter(GameModeId) {
    step = Step::Clear;
    UiManager::get_Instance().ShowScreen(Screens::kSceneTransition, Transition::Cover, 1, [] {});
}

void SceneLoadGameMode::Exit(GameModeId) {
    // Runs within the mode change in Finish, before the target state is entered, so that going
    // back cannot lead to a screen the switch has unloaded.
    UiManager::get_Instance().ClearHistory();
}

void SceneLoadGameMode::Update() {
    const UiManager& ui = UiManager::get_Instance();
    switch (step) {
        case Step::Idle: break;
        case Step::Clear:
            // Nothing is unloaded while the overlay is up; the step is tried again at the next
            // update.
            if (ui.IsOverlayVisible()) break;
            step = Step::Destroy;
            Clear();
            break;
        case Step::Destroy:
            step = Step::Release;
            // Clear still needs the game to unload its track and read its state, so the game goes
            // one update later. A switch to play keeps it.
            if (targetMode == GameModeId::FrontEnd) Game::Destroy();
            break;
        case Step::Release:
            step = Step::Load;
            Application::ReleaseUnusedAssets();
            malloc_trim(0);  // Hands back what the unloaded scenes held.
            break;
        case Step::Load:
            step = Step::Wait;
            Load();
            break;
        case Step::Wait:
            // Without a target group Load has requested no screens, so the wait ends at its first
            // update.
            if (targetGroup == ScreenGroup::None || ui.IsScreenGroupLoaded(targetGroup)) Finish();
            break;
    }
}

// Picks the screens that the target state needs. None, which SwitchToMenu sets, needs no group
// here. A state without a case of its own goes by its kind: Hub for a menu kind, Race for any
// other.
ScreenGroup SceneLoadGameMode::ChooseGroup() const {
    switch (targetState) {
        case GameStateId::None: return ScreenGroup::None;
        case GameStateId::SeasonStart: return ScreenGroup::SingleEvent;
        case GameStateId::SeasonEnd:
        case GameStateId::OffSeason: return ScreenGroup::SeasonEnd;
        default:
            return Required(GameStateManager::Current().FindState(targetState)).IsMenuKind() ? ScreenGroup::Hub
                                                                                             : ScreenGroup::Race;
    }
}

void SceneLoadGameMode::Clear() {
    UiManager& ui = UiManager::get_Instance();
    targetGroup = ChooseGroup();
    if (Game::HasGame()) {
        ui.get_PopupLayer().NotifySceneSwitch();
        App::get_Instance().sceneView->ClearFocus();
        // A game that was loaded at the track has bound it already, and its cars stand on it.
        if (!resume) RaceSession::Current().UnloadTrackScene();
    }

    // The old state is still current here, as Finish changes it only after the load. If its time
    // is running, the interface is reset even when the target is the hub.
    const bool leavesTrack = Game::HasGame() && GameStateManager::Current().get_CurrentState().IsTimeRunning();
    if (targetGroup == ScreenGroup::None || targetGroup == ScreenGroup::Race || leavesTrack) ui.Reset();
    for (const ScreenGroup group :
         {ScreenGroup::Hub, ScreenGroup::Race, ScreenGroup::SeasonEnd, ScreenGroup::SingleEvent}) {
        // The target's own group is spared, so a switch between two hub states does not unload the
        // hub here.
        if (group != targetGroup) ui.UnloadScreenGroup(group);
    }
}

void SceneLoadGameMode::Load() {
    UiManager& ui = UiManager::get_Instance();
    if (targetGroup == ScreenGroup::Race) {
        // A resumed session keeps the championship it has. Otherwise the player's is set first,
        // before the track is loaded.
        if (!resume) RaceSession::Current().SetChampionship(Game::PlayerChampionship());
        RaceSession::Current().LoadTrack();
    }
    ui.RestartBoot();
    ui.get_PopupLayer().Load();
    if (targetGroup != ScreenGroup::None) ui.LoadScreenGroup(targetGroup);
}

void SceneLoadGameMode::Finish() {
    // Taken out first, because entering the target may set up the next switch.
    step = Step::Idle;
    const GameStateId state = std::exchange(targetState, GameStateId::None);
    const bool resumeState = std::exchange(resume, false);
    GameModeManager::Current().ChangeMode(std::exchange(targetMode, GameModeId::None));
    if (state != GameStateId::None) GameStateManager::Current().GoToState(state, GoToMode::ThroughScreen, resumeState);
}

}  // namespace undercut
