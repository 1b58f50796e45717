/*
 * Runs the on-track part of a weekend: qualifying, the start lights and the race share one base
 * that drives the session on each frame and step. The base's update polls IsOver and asks for the
 * state that GetNextState names. Entering a state begins its session through SessionRunner, while
 * resuming only restores the track and its sounds, so that a loaded session is not started a
 * second time.
 */
#include "client/app/states/RaceStates.h"

#include "base/Archive.h"
#include "client/audio/AudioManager.h"
#include "client/ui/navigation/UiManager.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionRunner.h"
#include "model/race/weather/SessionWeather.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(RaceGameState);
UNDERCUT_SAVED_TYPE(SessionStartState);
UNDERCUT_SAVED_TYPE(SessionRunState);

StateScreen RaceState::GetScreen(bool) {
    return {Screens::kRace, Transition::Fade, 1.5f};
}

void RaceState::OnEnter(bool restart) {
    WeekendSessionState::OnEnter(restart);
    PlayTrackSounds();
}

void RaceState::OnExit(GameState& next) {
    WeekendSessionState::OnExit(next);
    // Music returns here only when the way out is not the planned one. SessionStart giving way to
    // SessionRun stays without it, but leaving SessionStart for any other state brings it back.
    if (next.GetId() != GetNextState()) AudioManager::get_Instance().musicPlayer->PlayRandom();
}

void RaceState::OnResume() {
    RestoreTrack();
    PlayAmbience();
    PlayTrackSounds();
}

void RaceState::Update() {
    GameState::Update();
    SessionRunner::OnFrame();
    if (!Game::Current().clock->IsPaused()) UpdateRainSound();
    GameStateManager& states = GameStateManager::Current();
    // IsOver can stay true over several frames, so the pending check keeps the same change from
    // being requested again.
    if (IsOver() && !states.get_ChangePending()) states.GoToState(GetNextState());
}

void RaceState::Step() {
    GameState::Step();
    SessionRunner::Step();
}

bool RaceState::IsOver() const {
    return RaceSession::Current().finished;
}

void RaceState::PlayTrackSounds() {
    AudioManager::get_Instance().buttonCue->PlayRandom();
    AudioManager::get_Instance().musicPlayer->FadeOut(1.5f);
}

void RaceState::UpdateRainSound() {
    SoundPlayer& rain = *AudioManager::get_Instance().raceStateCue;
    const bool isRaining = RaceSession::Current().weather->firstLevel != RainLevel::None;
    // The cue is touched only when weather and sound disagree; otherwise it would start afresh on
    // every frame of rain.
    if (isRaining != rain.IsPlaying()) isRaining ? rain.PlayRandom() : rain.Stop();
}

void RaceGameState::OnEnter(bool restart) {
    RaceState::OnEnter(restart);
    Game::Current().clock->SetSpeed(0);
    SessionRunner::StartTimedSession();
    FocusPlayerCar();
}

void SessionStartState::OnEnter(bool restart) {
    RaceState::OnEnter(restart);
    Game::Current().clock->SetSpeed(0);
    SessionRunner::BeginStartSequence();
    FocusPlayerCar();
    AudioManager::get_Instance().sessionStartCue->PlayRandom();
    startTimer = 0;
}

void SessionStartState::OnResume() {
    RaceState::OnResume();
    // Lifts the pause that RestoreTrack has just set. startTimer stands still while the clock is
    // paused, so the lights would otherwise wait.
    Game::Current().clock->Resume(PauseReason::Player);
}

void SessionStartState::Update() {
    // Counted before the base update, so that IsOver already sees this frame's time.
    if (!Game::Current().clock->IsPaused()) startTimer += GameClock::GetClampedUnscaledDelta();
    RaceState::Update();
}

bool SessionStartState::IsOver() const {
    return startTimer > SessionRunner::kStartSequenceSeconds;
}

void SessionStartState::Serialise(Archive& archive) {
    GameState::Serialise(archive);
    archive("startTimer", startTimer);
}

void SessionRunState::OnEnter(bool restart) {
    RaceState::OnEnter(restart);
    SessionRunner::StartRace();
}

}  // namespace undercut
