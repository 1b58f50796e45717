#include "client/app/modes/PlayGameMode.h"

#include <malloc.h>

#include "base/Time.h"
#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/audio/AudioManager.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/platform/Application.h"
#include "model/game/GameStateManager.h"
#include "model/save/SaveSystem.h"

namespace undercut {
namespace {

/// How long one scene may stay up before its caches are let go again.
constexpr float kSecondsBetweenReleases = 20;

}  // namespace

void PlayGameMode::RequestAutosave() {
    GameModeManager::Current().GetMode<PlayGameMode>().autosaveRequested = true;
}

void PlayGameMode::Enter(GameModeId) {
    heapTrimPending = true;
}

void PlayGameMode::Exit(GameModeId next) {
    autosaveRequested = false;
    // A save comes back to the game where it was, so the circuit's sounds play on and no music comes over a session.
    if (next == GameModeId::Save) return;
    AudioManager::get_Instance().StopAll();
    AudioManager::get_Instance().musicPlayer->PlayRandom();
}

void PlayGameMode::Update() {
    GameStateManager& states = GameStateManager::Current();
    const bool isSettled =
        !states.get_ChangePending() && UiManager::get_Instance().IsIdle() && !PopupLayer::Current().IsAnyOpen();
    secondsSinceRelease += Time::UnscaledDeltaTime();
    if ((heapTrimPending || secondsSinceRelease >= kSecondsBetweenReleases) && isSettled) {
        // A switch frees the last scene's pictures only after its first frames, and the new screens are built when
        // first shown; what both leave behind, in the renderer's caches and freed in the heap, goes back to the
        // system when all has come to rest. A scene that stays up, as a race does for many minutes, keeps adding to
        // the interface renderer's buffers as its texts change, so its caches are let go again from time to time.
        heapTrimPending = false;
        secondsSinceRelease = 0;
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
