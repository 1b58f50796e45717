/*
 * Covers the game with the video screen while the save system is busy, and then returns to play.
 * With a next state, Begin moves the state machine there without its screen, and Update shows that
 * screen afterwards. Without one, Enter notes the current screen and Update brings it back.
 */
#include "client/app/modes/SaveGameMode.h"

#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/ui/navigation/UiManager.h"
#include "model/game/GameStateManager.h"
#include "model/save/SaveSystem.h"

namespace undercut {

void SaveGameMode::Begin(GameStateId stateAfterSave, bool clearHistoryAfterSave) {
    nextState = stateAfterSave;
    clearHistory = clearHistoryAfterSave;
    if (nextState != GameStateId::None) GameStateManager::Current().GoToState(nextState, GoToMode::WithoutScreen);
    GameModeManager::Current().ChangeMode(kId);
}

void SaveGameMode::Enter(GameModeId) {
    UiManager& ui = UiManager::get_Instance();
    ScreenBase* screen = ui.get_CurrentScreen();
    const bool returns = screen && nextState == GameStateId::None;
    // An empty request means that there is no screen to return to; Update tests for it through the
    // request's screen.
    returnRequest = returns ? ScreenRequest(screen, screen->get_Data()) : ScreenRequest();

    // The screen that the save returns to must not end up in the history behind itself.
    const bool addToHistory = returns && screen->get_AddToHistory();
    if (returns) screen->SetAddToHistory(false);
    // The callback holds the screen and its old flag by value and puts the flag back. With nothing
    // to return to, the captured screen is null and nothing is done.
    ui.ShowScreen(Screens::kVideo, Transition::Cover, 0.75f, [screen = returnRequest.screen, addToHistory] {
        if (screen) screen->SetAddToHistory(addToHistory);
    });
}

void SaveGameMode::Update() {
    if (App::get_Instance().saveSystem->GetState() != SaveState::Idle) return;
    GameModeManager::Current().ChangeMode(GameModeId::Play);
    GameStateManager& states = GameStateManager::Current();
    if (nextState != GameStateId::None) {
        states.GoToState(nextState, GoToMode::ScreenOnly, false, clearHistory);
    } else if (returnRequest.screen) {
        // Suspend is paired with the Resume in the callback below, so the state machine stays held
        // until the old screen has been shown.
        states.Suspend();
        UiManager::get_Instance().ShowRequest(returnRequest, Transition::Fade, 1.5f,
                                              [] { GameStateManager::Current().Resume(); });
    }
}

}  // namespace undercut
