/*
 * Gives race views a route back to the track and holds the session while they are up. `Show` sets
 * the back override and the pause only in the track states. `Hide` undoes both without asking for
 * the state, which may have changed in between.
 */
#include "client/screens/race/views/RaceViewScreen.h"

#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "model/game/GameStateManager.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

void RaceViewScreen::Show() {
    ScreenBase::Show();
    SetHudVisible(true);
    if (!IsAtTrack()) return;
    SetTopBarMode(TopBarMode::Race);
    SetTopBarToggle(TopBarToggle::Panel);
    SetTopBarSubtitle("Race.BackToTrack");
    UiManager::get_Instance().SetBackOverride(ReturnToTrack);
    // A finished session is not paused, and `pause.End()` in `Hide` then has nothing to resume.
    if (!RaceSession::Current().finished) pause.Begin();
}

void RaceViewScreen::Hide() {
    ScreenBase::Hide();
    UiManager::get_Instance().ClearBackOverride();
    pause.End();
}

bool RaceViewScreen::ReturnFalseHook() {
    if (!IsAtTrack()) return false;
    ReturnToTrack();
    return true;
}

bool RaceViewScreen::IsAtTrack() {
    const GameStateId state = GameStateManager::CurrentId();
    return state == GameStateId::RaceGame || state == GameStateId::SessionStart || state == GameStateId::SessionRun ||
           state == GameStateId::SessionResults;
}

void RaceViewScreen::ReturnToTrack() {
    UiManager::get_Instance().ShowScreen(Screens::kRace);
    UiManager::get_Instance().ClearHistory();
}

}  // namespace undercut
