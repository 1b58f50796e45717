/*
 * Holds one instance of each game mode and switches between them by id. A change finds the target,
 * exits the current mode, records the new id and then enters the target. The modes live as long as
 * the manager, so their fields carry over from one visit to the next.
 */
#include "client/app/modes/GameModeManager.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "client/app/App.h"
#include "client/app/modes/LoadSaveGameMode.h"
#include "client/app/modes/PlayGameMode.h"
#include "client/app/modes/SaveGameMode.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/app/modes/StartupModes.h"

namespace undercut {

GameModeManager::GameModeManager() {
    modes.push_back(std::make_unique<BootGameMode>());
    modes.push_back(std::make_unique<SplashGameMode>());
    modes.push_back(std::make_unique<SceneLoadGameMode>());
    modes.push_back(std::make_unique<FrontEndGameMode>());
    modes.push_back(std::make_unique<PlayGameMode>());
    modes.push_back(std::make_unique<LoadSaveGameMode>());
    modes.push_back(std::make_unique<SaveGameMode>());
}

GameModeManager& GameModeManager::Current() {
    return Required(App::get_Instance().modeManager);
}

void GameModeManager::ChangeMode(GameModeId id) {
    GameMode& next = Required(FindMode(id));
    // Finds nothing on the first change, because currentId starts as None and no mode has that id.
    if (GameMode* current = FindMode(currentId)) current->Exit(id);
    Log::Message("Entering mode ", ToInt(id));
    // The new id is stored before Enter runs, so an Enter that changes the mode again exits the
    // right one. From Splash to FrontEnd, Enter receives Splash.
    next.Enter(std::exchange(currentId, id));
}

GameMode* GameModeManager::FindMode(GameModeId id) const {
    for (const auto& mode : modes) {
        if (mode->GetId() == id) return mode.get();
    }
    return nullptr;
}

}  // namespace undercut
