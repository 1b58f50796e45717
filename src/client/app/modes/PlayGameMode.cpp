#include "client/app/modes/PlayGameMode.h"

#include <malloc.h>

#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/audio/AudioManager.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/platform/Application.h"
#include "model/game/GameStateManager.h"
#include "model/save/SaveSystem.h"

namespace undercut {

void PlayGameMode::RequestAutosave() {
    GameModeManager::Current().GetMode<PlayGameMode>().autosaveRequested = true;
}

void PlayGameMode::Enter(GameModeId) {
    heapTrimPending = true;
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
    if (heapTrimPending && isSettled) {
        // A switch frees the last scene's pictures only after its first frames, and the new screens are built when
        // first shown; what both leave behind, in the renderer's caches and freed in the heap, goes back to the
        // system once, when all has come to rest.
        heapTrimPending = false;
        Application::ReleaseUnusedAssets();
        malloc_trim(0);
    }
    if (autosaveRequested && isSettled) {
        autosaveRequested = false;
        App::get_Instance().saveSystem->SaveGame();
    } else {
        states.Update();
    }
}

}  // namespace undercut
