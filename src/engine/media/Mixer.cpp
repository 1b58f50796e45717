/*
 * Plays clips on SDL_mixer channels and hands out voice ids for them. Play loads the clip through
 * a cache, takes a free channel and records a Voice; the other calls look that record up by id and
 * ignore ids they don't find. A voice without a channel is timed by the clock instead, so callers
 * see it start and end as usual. Open and Close may be repeated without harm.
 */
#include "engine/media/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <optional>

#include "base/Log.h"
#include "base/Math.h"
#include "base/Resources.h"
#include "base/Time.h"

namespace undercut::Mixer {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 32;
constexpr int NoChannel = -1;
constexpr double SilentSeconds = 1;

struct Voice {
    int channel = NoChannel;
    bool loop = false;
    double startedAt = 0;
    std::optional<double> heldAt;  // Set while the voice is held.
};

bool deviceIsOpen = false;
int lastVoice = 0;
std::map<int, Voice> voices;
std::map<std::string, Mix_Chunk*> chunks;  // Null for a clip that could not be loaded.

Mix_Chunk* LoadChunk(const std::string& clip) {
    // The null entry is made before loading, so a clip that fails is neither tried nor warned of
    // again. An .ogg wins over a .wav of the same name.
    const auto [entry, isNew] = chunks.try_emplace(clip, nullptr);
    if (!isNew) return entry->second;
    for (const char* ending : {".ogg", ".wav"}) {
        const std::string path = "audio/" + clip + ending;
        if (!entry->second && Resources::Exists(path)) entry->second = Mix_LoadWAV(Resources::PathOf(path).c_str());
    }
    if (!entry->second) Log::Warning("The sound ", clip, " cannot be loaded");
    return entry->second;
}

bool IsSounding(const Voice& voice) {
    // Mix_Playing also counts a paused channel, so a held voice still sounds.
    if (voice.channel != NoChannel) return Mix_Playing(voice.channel) != 0;
    // A silent voice started at 10.0 is playing at 10.4 and over at 11.0. While held, its clock
    // stands at heldAt.
    return voice.loop || voice.heldAt.value_or(Time::RealtimeSinceStartup()) - voice.startedAt < SilentSeconds;
}

void SetChannelVolume(int channel, float volume) {
    // The volume is clamped and scaled to SDL_mixer's range of 0 to 128, so 0.5 becomes 64.
    if (channel != NoChannel) Mix_Volume(channel, static_cast<int>(Math::Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

void Open() {
    if (deviceIsOpen) return;
    // Must precede the opening of the device, which starts SDL; otherwise SDL would install its
    // own handlers for interrupt and terminate signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    deviceIsOpen = Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, BufferSamples) == 0;
    if (deviceIsOpen) {
        Mix_AllocateChannels(ChannelCount);
    } else {
        Log::Message("Playing without sound: ", Mix_GetError());
    }
}

void Close() {
    voices.clear();
    if (!std::exchange(deviceIsOpen, false)) return;
    // Channels are halted before their chunks are freed, and the chunks are freed before the
    // device closes. Emptying the cache lets a later Open load the clips afresh.
    Mix_HaltChannel(-1);
    for (const auto& [clip, chunk] : std::exchange(chunks, {})) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

int Play(const std::string& clip, bool loop, float volume) {
    Voice voice{.loop = loop, .startedAt = Time::RealtimeSinceStartup()};
    if (Mix_Chunk* chunk = deviceIsOpen ? LoadChunk(clip) : nullptr) {
        // The first free channel, or -1 if all 32 are busy, in which case the voice runs silently.
        voice.channel = Mix_GroupAvailable(-1);
        if (voice.channel != NoChannel) {
            // A finished voice must not take its channel's next sound for its own.
            std::erase_if(voices, [&](const auto& entry) { return entry.second.channel == voice.channel; });
            SetChannelVolume(voice.channel, volume);
            Mix_PlayChannel(voice.channel, chunk, loop ? -1 : 0);
        }
    }
    // Ids start at 1 and carry on after Close, so an id from before can't match a new voice.
    voices[++lastVoice] = voice;
    return lastVoice;
}

void Stop(int voice) {
    const auto entry = voices.extract(voice);
    if (entry && entry.mapped().channel != NoChannel) Mix_HaltChannel(entry.mapped().channel);
}

void Hold(int voice) {
    const auto entry = voices.find(voice);
    // A second Hold keeps the first time, or the pause would be measured too short.
    if (entry == voices.end() || entry->second.heldAt) return;
    entry->second.heldAt = Time::RealtimeSinceStartup();
    if (entry->second.channel != NoChannel) Mix_Pause(entry->second.channel);
}

void Release(int voice) {
    const auto entry = voices.find(voice);
    if (entry == voices.end() || !entry->second.heldAt) return;
    // Moves the start forward by the length of the pause. Started at 10.0, held at 10.4 and
    // released at 15.0, a silent voice counts from 14.6 and has 0.6 seconds left.
    entry->second.startedAt += Time::RealtimeSinceStartup() - *std::exchange(entry->second.heldAt, std::nullopt);
    if (entry->second.channel != NoChannel) Mix_Resume(entry->second.channel);
}

bool IsPlaying(int voice) {
    // The id is checked first, because the index operator would add a voice for an unknown one.
    return voices.contains(voice) && IsSounding(voices[voice]);
}

void SetVolume(int voice, float volume) {
    if (voices.contains(voice)) SetChannelVolume(voices[voice].channel, volume);
}

}  // namespace undercut::Mixer
