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
    /// Holds the clip where it is, for `Release` to play the rest; a held clip counts as playing.
    void Hold();
    void Release();
    bool IsPlaying() const;
    /// A muted cue plays on unheard.
    void Mute();
    void Unmute();
    /// Every clip comes once before any comes again; the first of a round may be the last of the one before.
    int TakeRandomClipIndex();
    /// Puts every clip back for the next round.
    void RefillShuffleBag();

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
    std::vector<int> shuffleBag;  // The clips not yet played in this round.
};

}  // namespace undercut
