/*
 * Shows the circuit, the lap or time, the progress and the clock's speed, and turns buttons and
 * keys into orders to the game clock. The handlers change the clock and nothing on screen; the
 * next Update reads the clock back, sets the speed property and switches the track's sounds. A
 * pause that comes from elsewhere is therefore shown in the same way as the player's own.
 */
#include "client/screens/race/hud/SessionHeader.h"

#include "base/Math.h"
#include "client/app/states/RaceStates.h"
#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/screens/race/views/WeatherForecastScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/hud/GameMenuPanel.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/platform/Input.h"
#include "engine/platform/SystemDialog.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/race/session/RaceSession.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/TextArgs.h"
#include "tools/console/DevConsole.h"

namespace undercut {

REGISTER_BEHAVIOUR(SessionHeader);

// Rewrites the label only when the whole number changes: 89.6 seconds left is written as 90 and
// stays until the time rounds to 89. A time is held at 0 or above, so the -1 left by Forget always
// forces a write.
void LapsOrTimeText::Update(Label& label) {
    const RaceSession& session = RaceSession::Current();
    const bool countsLaps = session.kind == SessionKind::Laps;
    const int value = countsLaps ? session.currentLap : std::max(Math::RoundToInt(session.timeLeft), 0);
    if (std::exchange(shown, value) == value) return;
    label.SetText(countsLaps ? Localisation::GetText(session.PrepareLapText())
                             : GameUtility::FormatDuration(static_cast<float>(value)));
}

void SessionHeader::SetTrackAudible(bool audible) {
    AudioManager& audio = AudioManager::get_Instance();
    // The lights' countdown waits while the race is held, and so does its sound, to go out with the lights.
    if (!audible) {
        audio.buttonCue->Stop();
        audio.trackCarCue->Stop();
        audio.raceStateCue->Stop();
        audio.sessionStartCue->Hold();
        return;
    }
    audio.sessionStartCue->Release();
    // Only the button cue starts again here, and only in the race state; in any other state, such
    // as the start, nothing but the start cue is released.
    if (dynamic_cast<RaceState*>(&GameStateManager::Current().get_CurrentState())) audio.buttonCue->PlayRandom();
}

void SessionHeader::Wire(Fields& fields) {
    WIRE(fields, pauseButton, speedButton, forecastButton, circuitNameText, lapsOrTimeText, progressImage);
}

void SessionHeader::Awake() {
    pauseButton->OnClick(*this, TogglePause);
    speedButton->OnClick(*this, CycleSpeed);
    forecastButton->OnClick(*this, [] { WeatherForecastScreen::Open(); });
}

void SessionHeader::OnEnable() {
    if (!Game::HasGame()) return;
    const RaceSession& session = RaceSession::Current();
    circuitNameText->SetText(session.GetCircuit().GetNameText());
    SetProperty("isRace", session.IsRace());
    // Otherwise a number equal to the last one written would leave the old text standing, even if
    // the session or the language had changed.
    lapsOrTime.Forget();
    Update();
}

void SessionHeader::Update() {
    if (!Game::HasGame()) return;
    HandleKeys();
    lapsOrTime.Update(*lapsOrTimeText);
    GameUtility::SetImageFill(progressImage, RaceSession::Current().GetProgress());
    RefreshClockDisplay();
}

void SessionHeader::RefreshClockDisplay() {
    const GameClock& clock = *Game::Current().clock;
    // Paused is 0 and the speeds count from 1, so speed index 2 becomes 3.
    const int speed = clock.IsPaused() ? 0 : clock.GetSpeedIndex() + 1;
    // The first call gets through because shownSpeed starts at -1; after that the sounds are
    // switched only on a change. Enabling does not reset it, as RaceScreen::Show sets the sound
    // itself.
    if (std::exchange(shownSpeed, speed) == speed) return;
    SetProperty("speed", speed);
    SetTrackAudible(speed > 0);
}

void SessionHeader::HandleKeys() {
    // Space and 1 to 3 stand for the header's two buttons, but not while a popup, an alert or the game menu holds the
    // race, nor while they are typed into the developer console.
    if (PopupLayer::Current().IsAnyOpen() || SystemDialog::FindFront() || GameMenuPanel::IsOpen() ||
        DevConsole::HoldsKeys())
        return;
    // A key does no more than its button could: one that is not interactable disables its keys
    // too.
    if (Input::WasKeyPressed(Key::Space) && pauseButton->IsInteractable()) TogglePause();
    if (!speedButton->IsInteractable()) return;
    static constexpr std::array kSpeedKeys{Key::Digit1, Key::Digit2, Key::Digit3};
    // A speed added to the clock without a key here stops the build.
    static_assert(kSpeedKeys.size() == GameClock::kSpeedCount);
    for (int index = 0; index < GameClock::kSpeedCount; ++index) {
        if (!Input::WasKeyPressed(kSpeedKeys[static_cast<std::size_t>(index)])) continue;
        GameClock& clock = *Game::Current().clock;
        // Choosing a speed also ends the player's pause. The loop runs on, so 1 and 3 pressed in
        // the same frame are applied in turn and leave index 2.
        clock.Resume(PauseReason::Player);
        clock.SetSpeed(index);
    }
}

void SessionHeader::TogglePause() {
    GameClock& clock = *Game::Current().clock;
    clock.IsPaused() ? clock.Resume(PauseReason::Player) : clock.Pause(PauseReason::Player);
}

// On a paused clock the first press only resumes, at the speed it had. On a running one it steps
// up and wraps: with three speeds, index 2 goes to (2 + 1) % 3 = 0.
void SessionHeader::CycleSpeed() {
    GameClock& clock = *Game::Current().clock;
    clock.IsPaused() ? clock.Resume(PauseReason::Player)
                     : clock.SetSpeed((clock.GetSpeedIndex() + 1) % GameClock::kSpeedCount);
}

}  // namespace undercut
