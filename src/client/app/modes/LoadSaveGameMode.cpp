/*
 * Loads the chosen slot behind the video screen and then passes on to a scene switch. Enter drops
 * the game's screens and calls for the load; Update waits until the save system is idle and judges
 * the outcome by the game state that is current then.
 */
#include "client/app/modes/LoadSaveGameMode.h"

#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/ui/navigation/UiManager.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/save/SaveSystem.h"

namespace undercut {

void LoadSaveGameMode::Enter(GameModeId) {
    UiManager& ui = UiManager::get_Instance();
    ui.ClearCurrentScreen();
    for (const ScreenGroup group : {ScreenGroup::Hub, ScreenGroup::Race, ScreenGroup::SeasonEnd})
        ui.UnloadScreenGroup(group);
    App::get_Instance().saveSystem->LoadGame(slot);
    ui.ShowScreen(Screens::kVideo);
}

void LoadSaveGameMode::Update() {
    if (App::get_Instance().saveSystem->GetState() != SaveState::Idle) return;
    const GameStateId loadedState = GameStateManager::CurrentId();
    if (loadedState == GameStateId::None || loadedState == GameStateId::Idle) return SceneLoadGameMode::SwitchToMenu();
    GameStateManager::Current().Park();
    // True marks a resume, which makes the scene load keep the track that the loaded game has
    // bound.
    SceneLoadGameMode::SwitchToGame(loadedState, true);
}

}  // namespace undercut
