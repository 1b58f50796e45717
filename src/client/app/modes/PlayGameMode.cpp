#include "client/app/modes/PlayGameMode.h"

#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/audio/AudioManager.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "model/game/GameStateManager.h"
#include "model/save/SaveSystem.h"

namespace undercut {

void PlayGameMode::RequestAutosave() {
    GameModeManager::Current().GetMode<PlayGameMode>().autosaveRequested = true;
}

void PlayGameMode::Exit(GameModeId) {
    autosaveRequested = false;
    AudioManager::get_Instance().StopAll();
    AudioManager::get_Instance().musicPlayer->PlayRandom();
}

void PlayGameMode::Update() {
    GameStateManager& states = GameStateManager::Current();
    const bool isSettled =
        !states.get_ChangePending() && UiManager::get_Instance().IsIdle() && !PopupLayer::Current().IsAnyOpen();
    if (autosaveRequested && isSettled) {
        autosaveRequested = false;
        App::get_Instance().saveSystem->SaveGame();
    } else {
        states.Update();
    }
}

}  // namespace undercut
