#pragma once

#include "client/audio/SoundPlayer.h"

namespace undercut {

/// Every sound of the game, as the cues of AudioCues.qml.
class AudioManager : public Behaviour {
public:
    static AudioManager& get_Instance();
    void Wire(Fields& fields) override;

    /// The effects only; the music plays on.
    void StopAll();
    void MuteCategory(SoundCategory category) { SetMuted(category, true); }
    void UnmuteCategory(SoundCategory category) { SetMuted(category, false); }

    Ref<SoundPlayer> musicPlayer;
    Ref<SoundPlayer> raceWidgetCue;
    Ref<SoundPlayer> buttonCue;  // The field's engines, while a session runs.
    Ref<SoundPlayer> weekendLoopA;
    Ref<SoundPlayer> raceControlCue;
    Ref<SoundPlayer> weekendLoopB;
    Ref<SoundPlayer> trackCarCue;
    Ref<SoundPlayer> partSlotCue;
    Ref<SoundPlayer> sponsorCue;
    Ref<SoundPlayer> raceEventCue;
    Ref<SoundPlayer> sessionStartCue;
    Ref<SoundPlayer> radioCue;
    Ref<SoundPlayer> raceStateCue;  // Rain.
    Ref<SoundPlayer> popupCue;      // The click of the interface.
    Ref<SoundPlayer> listCueA;      // A figure of the new car that reached what was expected of it.
    Ref<SoundPlayer> tutorialCue;
    Ref<SoundPlayer> listCueB;  // One that fell short of what was expected.
    Ref<SoundPlayer> resultCue;
    Ref<SoundPlayer> spareCue;
    Ref<SoundPlayer> introCueA;
    Ref<SoundPlayer> introCueB;
    Ref<SoundPlayer> dayTickCue;  // Each day that the calendar walks by.
    std::vector<Ref<SoundPlayer>> players;

private:
    void SetMuted(SoundCategory category, bool muted);
};

}  // namespace undercut
