#pragma once

#include <string>

/// The sound device. Until it is opened, and where there is none, sounds play silently: a loop until it is stopped,
/// any other for a second.
namespace undercut::Mixer {

void Open();
void Close();

/// Returns the id of the voice, which is never 0. A missing clip is warned of once and plays silently.
int Play(const std::string& clip, bool loop, float volume);
void Stop(int voice);
/// Holds the voice where it is, and sounds the rest of it on release. A held voice counts as playing.
void Hold(int voice);
void Release(int voice);
bool IsPlaying(int voice);
void SetVolume(int voice, float volume);

}  // namespace undercut::Mixer
