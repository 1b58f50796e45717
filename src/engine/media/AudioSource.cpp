/*
 * Keeps at most one mixer voice and passes its controls on by id. Stopping happens on replay,
 * disabling and destruction, so no voice outlives its source.
 */
#include "engine/media/AudioSource.h"

#include "engine/media/Mixer.h"

namespace undercut {

REGISTER_BEHAVIOUR(AudioSource);

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    // A muted sound still starts, at volume 0, so that unmuting can bring it back midway.
    if (!clip.empty()) voice = Mixer::Play(clip, loop, muted ? 0 : volume);
}

void AudioSource::Stop() {
    // Forgetting the id makes a repeated Stop harmless, as the mixer never gives out 0.
    Mixer::Stop(std::exchange(voice, 0));
}

void AudioSource::Hold() {
    Mixer::Hold(voice);
}

void AudioSource::Release() {
    Mixer::Release(voice);
}

bool AudioSource::IsPlaying() const {
    return Mixer::IsPlaying(voice);
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    ApplyVolume();
}

void AudioSource::SetMuted(bool isMuted) {
    muted = isMuted;
    ApplyVolume();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::ApplyVolume() {
    Mixer::SetVolume(voice, muted ? 0 : volume);
}

}  // namespace undercut
