#pragma once

#include <string>
#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class AudioSource;

enum class SoundCategory { Effects = 0, Music = 1 };

/// One cue: a few clips for one purpose, played in shuffled order. It starts muted, until the options are read.
class SoundPlayer : public Behaviour {
public:
    static constexpr float kMasterVolume = 0.8f;

    void Wire(Fields& fields) override;

    /// A loop that is playing is left alone.
    void Play(int clipIndex, float fadeSeconds = 0);
    void PlayRandom(float fadeSeconds = 0) { Play(TakeRandomClipIndex(), fadeSeconds); }
    /// Does nothing for a duration of 0.
    void FadeOut(float seconds);
    void Stop();
    bool IsPlaying() const;
    void SetMuted(bool muted);
    /// Every clip comes once before any comes again.
    int TakeRandomClipIndex();

    SoundCategory category = SoundCategory::Effects;
    std::vector<std::string> clips;
    int playCount = 0;

private:
    void StartFade(float from, float to, float seconds);
    Coroutine Fade(float from, float to, float seconds);

    float volume = 1;
    bool loop = false;
    Ref<AudioSource> source;
    Ref<RunningCoroutine> fade;
    std::vector<int> shuffleBag;
};

}  // namespace undercut
