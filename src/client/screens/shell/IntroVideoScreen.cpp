/*
 * Plays one clip and then moves the game to the screen, state or mode that was set with it.
 * `Setup` must come before every `Show`, since `Hide` clears the request. The end of the clip, a
 * failure, a skip and an empty clip name all lead to `Finish`, where a flag lets only the first of
 * them move the game on.
 */
#include "client/screens/shell/IntroVideoScreen.h"

#include "base/Log.h"
#include "client/app/modes/GameModeManager.h"
#include "client/audio/AudioManager.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "engine/media/ClipPlayer.h"
#include "engine/platform/Input.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"

namespace undercut {

REGISTER_BEHAVIOUR(IntroVideoScreen);

IntroVideoScreen& IntroVideoScreen::Get() {
    return Required(UiManager::get_Instance().GetScreen<IntroVideoScreen>(Screens::kIntroVideo));
}

std::string IntroVideoScreen::GetVenueClip(const Circuit&) {
    return "VenueClip";
}

std::string IntroVideoScreen::GetChampionshipClip(int tier) {
    return fmt::format("Tier{}Clip", tier);
}

void IntroVideoScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    player = GetGameObject().GetOrAddComponent<ClipPlayer>();
}

void IntroVideoScreen::SetupCanvases() {
    ScreenBase::SetupCanvases();
    SetAddToHistory(false);
    // `Show` only asks for the clip to be prepared; this connection is what starts it once it is
    // ready.
    player->prepared.Connect(*player, &ClipPlayer::Play);
    player->ended.Connect(*this, &IntroVideoScreen::Finish);
    player->failed.Connect(*this, [this](const std::string& reason) {
        Log::Message(reason);
        Finish();
    });
}

void IntroVideoScreen::Show() {
    ScreenBase::Show();
    elapsed = 0;
    // Must be reset before the check for an empty name, or `Finish` would return at once on a
    // second showing and the game would stay here.
    finished = false;
    if (video.videoName.empty()) return Finish();
    player->Prepare(video.videoName);
    if (video.cue == IntroCue::Championship) AudioManager::get_Instance().introCueA->PlayRandom();
    if (video.cue == IntroCue::Venue) AudioManager::get_Instance().introCueB->PlayRandom();
}

void IntroVideoScreen::Hide() {
    player->Stop();
    ScreenBase::Hide();
    UiManager::get_Instance().ClearBackHistory();
    video = {};
    AudioManager::get_Instance().introCueA->Stop();
    AudioManager::get_Instance().introCueB->Stop();
}

void IntroVideoScreen::Update() {
    constexpr float kSkippableAfterSeconds = 0.5f;
    // Time spent preparing the clip does not count towards `elapsed`, so a press that was meant
    // for the previous screen is ignored during the first half second of playing.
    if (!player->IsPlaying() || !video.skippable) return;
    elapsed += GameClock::GetClampedUnscaledDelta();
    if (elapsed > kSkippableAfterSeconds && Input::WasAnythingPressed()) Finish();
}

void IntroVideoScreen::Finish() {
    if (std::exchange(finished, true)) return;
    player->Pause();  // Its last picture stays while the next screen fades in.
    // A copy is needed because `Hide` empties `video`: if showing the next screen hides this one,
    // the two checks below would otherwise read cleared values.
    const IntroVideo ended = video;
    if (!ended.nextScreen.empty()) UiManager::get_Instance().ShowScreen(ended.nextScreen, Transition::Cover, 0.75f);
    // A state change needs a game to act on, so without one this way on is passed over.
    if (ended.nextState != GameStateId::None && Game::HasGame()) GameStateManager::Current().GoToState(ended.nextState);
    if (ended.nextMode != GameModeId::None) GameModeManager::Current().ChangeMode(ended.nextMode);
}

}  // namespace undercut
