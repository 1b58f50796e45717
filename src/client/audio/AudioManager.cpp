/*
 * Collects the sound players below its own object into a list for stopping or muting by category,
 * and publishes itself from `Wire`, which must therefore run before `get_Instance` is called.
 */
#include "client/audio/AudioManager.h"

#include "engine/Ui.h"

namespace undercut {

namespace {

Ref<AudioManager> audioManager;

}  // namespace

REGISTER_BEHAVIOUR(AudioManager);

AudioManager& AudioManager::get_Instance() {
    return *audioManager;
}

void AudioManager::Wire(Fields& fields) {
    WIRE(fields, musicPlayer, raceWidgetCue, buttonCue, weekendLoopA, raceControlCue, weekendLoopB, trackCarCue,
         partSlotCue, sponsorCue, raceEventCue, sessionStartCue, radioCue, raceStateCue, popupCue, listCueA,
         tutorialCue, listCueB, resultCue, spareCue, introCueA, introCueB, dayTickCue);
    // The list is filled from the object tree and not from the named fields, so a player without a
    // field is muted and stopped too.
    for (SoundPlayer* player : GetGameObject().GetComponentsInChildren<SoundPlayer>()) players.emplace_back(player);
    audioManager = this;
}

void AudioManager::StopAll() {
    for (const auto& player : players) {
        if (player->category == SoundCategory::Effects) player->Stop();
    }
}

void AudioManager::SetMuted(SoundCategory category, bool muted) {
    for (const auto& player : players) {
        if (player->category != category) continue;
        muted ? player->Mute() : player->Unmute();
    }
}

}  // namespace undercut
