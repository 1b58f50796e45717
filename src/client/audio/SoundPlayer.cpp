/*
 * Plays one clip at a time through an audio source, with optional fades that run as a coroutine
 * over the following frames. `Play` and `FadeOut` share a single fade, so a new one stops the one
 * before. The volumes handed to a fade are on the cue's own scale, and `kMasterVolume` is applied
 * as they are written to the source.
 */
#include "client/audio/SoundPlayer.h"

#include "base/Lists.h"
#include "base/MathUtility.h"
#include "base/RandomUtil.h"
#include "base/XorShiftRandom.h"
#include "engine/Ui.h"
#include "engine/media/AudioSource.h"
#include "model/game/GameClock.h"

namespace undercut {

REGISTER_BEHAVIOUR(SoundPlayer);

void SoundPlayer::Wire(Fields& fields) {
    WIRE(fields, category, clips, volume, loop);
    source = GetGameObject().GetOrAddComponent<AudioSource>();
    source->SetMuted(true);
    RefillShuffleBag();
}

void SoundPlayer::Play(int clipIndex, float fadeSeconds) {
    // A loop with a fade under way is started afresh, so that one fading out can be brought back.
    if (loop && IsPlaying() && !fade) return;
    StopCoroutine(fade);
    source->clip = At(clips, clipIndex);
    source->loop = loop;
    source->SetVolume(volume * kMasterVolume);
    if (!MathUtility::IsZero(fadeSeconds)) StartFade(0, volume, fadeSeconds);
    source->Play();
    ++playCount;
}

void SoundPlayer::FadeOut(float seconds) {
    // Dividing by the master volume undoes the factor that `Fade` applies again: a source at 0.4
    // starts from 0.5, which is written as 0.4.
    if (IsPlaying() && !MathUtility::IsZero(seconds)) StartFade(source->GetVolume() / kMasterVolume, 0, seconds);
}

void SoundPlayer::Stop() {
    source->Stop();
}

void SoundPlayer::Hold() {
    source->Hold();
}

void SoundPlayer::Release() {
    source->Release();
}

bool SoundPlayer::IsPlaying() const {
    return source->IsPlaying();
}

void SoundPlayer::Mute() {
    source->SetMuted(true);
}

void SoundPlayer::Unmute() {
    source->SetMuted(false);
}

int SoundPlayer::TakeRandomClipIndex() {
    // A source of its own: how long a clip plays is real time, and must not change the draws of the career.
    static RandomSource draws(static_cast<std::uint32_t>(XorShiftRandom().NextUInt()));
    const int position = RandomUtil::Range(draws, 0, Count(shuffleBag));
    const int clipIndex = At(shuffleBag, position);
    shuffleBag.erase(shuffleBag.begin() + position);
    // Refilling at once leaves the next draw something to take, provided that the cue has clips at
    // all.
    if (shuffleBag.empty()) RefillShuffleBag();
    return clipIndex;
}

void SoundPlayer::RefillShuffleBag() {
    shuffleBag.clear();
    for (int i = 0; i < Count(clips); ++i) shuffleBag.push_back(i);
}

void SoundPlayer::StartFade(float from, float to, float seconds) {
    StopCoroutine(fade);
    fade = StartCoroutine(Fade(from, to, seconds));
}

Coroutine SoundPlayer::Fade(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += GameClock::GetClampedUnscaledDelta();
        source->SetVolume(Math::Lerp(from, to, elapsed / seconds) * kMasterVolume);
        co_await NextFrame();
    }
    // A fade in leaves the clip playing; only a fade to silence ends it.
    if (to == 0) Stop();
}

}  // namespace undercut
