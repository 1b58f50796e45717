/*
 * Puts the track, the bars and the sound in place when the screen opens, and takes the track and
 * its sound away when it closes. In between, each frame refreshes the start lights and the paused
 * sign. A screen opened before the session has any state also owes it a camera, which is set once,
 * in the first frame that finds the state there.
 */
#include "client/screens/race/hud/RaceScreen.h"

#include "client/app/App.h"
#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/scene/SceneView.h"
#include "client/screens/race/hud/SessionHeader.h"
#include "client/screens/race/hud/SessionStartAnimation.h"
#include "client/screens/race/rows/RaceInfoPopup.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(RaceScreen);

void RaceScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, startWidget, pausedIndicator);
}

void RaceScreen::Show() {
    ScreenBase::Show();
    RaceSession::Current().SetTrackVisible(true);
    SetBottomBarMode(BottomBarMode::Race);
    SetTopBarMode(TopBarMode::Race);
    SetTopBarToggle(TopBarToggle::TrackView);
    PlayInterfaceSound();
    AudioManager::get_Instance().raceControlCue->Stop();
    SessionHeader::SetTrackAudible(!Game::Current().clock->IsPaused());
    // Must come before Update, which reads it. A session already under way keeps the camera it
    // has.
    startCameraPending = !RaceSession::Current().HasState();
    Update();
}

void RaceScreen::Hide() {
    ScreenBase::Hide();
    SessionHeader::SetTrackAudible(false);
    // The game may be gone by the time the screen closes, but the sound is silenced either way.
    if (Game::HasGame()) RaceSession::Current().SetTrackVisible(false);
}

bool RaceScreen::DismissOverlay() {
    return RaceInfoPopup::DismissOpen();
}

// A speed chosen on the grid comes before the session can move the camera, so the start brings its camera.
void RaceScreen::ShowStartCamera() {
    if (!startCameraPending || !RaceSession::Current().HasState()) return;
    startCameraPending = false;
    App::get_Instance().sceneView->SetFastCamera(Game::Current().clock->GetSpeedIndex() ==
                                                 GameClock::kFastestSpeedIndex);
}

void RaceScreen::Update() {
    if (!Game::HasGame()) return;
    ShowStartCamera();
    // The lights switch their own object on and off and have no Update, so they are driven from
    // here.
    startWidget->Refresh();
    pausedIndicator->SetActive(Game::Current().clock->IsPaused());
}

}  // namespace undercut
