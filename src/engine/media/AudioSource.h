#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace undercut {

/// Plays one sound at a time. It needs no block in a scene: use `GetOrAddComponent`.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    /// Starts `clip` from its beginning.
    void Play();
    void Stop();
    /// Holds the sound where it is, until `Release` plays the rest of it.
    void Hold();
    void Release();
    bool IsPlaying() const;

    float GetVolume() const { return volume; }
    void SetVolume(float newVolume);
    bool IsMuted() const { return muted; }
    /// A muted sound plays on unheard.
    void SetMuted(bool isMuted);

    std::string clip;  // A path under assets/audio without its ".ogg" or ".wav".
    bool loop = false;
    float pitch = 1;  // Kept for effects that read it; the mixer plays at the clip's own pitch.

protected:
    void OnDisable() override;

private:
    void ApplyVolume();

    int voice = 0;  // The mixer's id; 0 for none.
    float volume = 1;
    bool muted = false;
};

}  // namespace undercut
