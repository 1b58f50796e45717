import QtQuick
import Undercut

// Every cue with its clips, which are files in assets/audio.
Item {
    component Cue: Item {
        id: cue

        property var clips: []
        property real volume: 1
        property bool loop: false
        property bool music: false

        Script { type: "SoundPlayer"; fields: ({ clips: cue.clips, volume: cue.volume, loop: cue.loop, category: cue.music ? 1 : 0 }) }
    }

    Script { type: "AudioManager" }
    Script { type: "ButtonPressSound" }

    Cue { id: musicPlayer; clips: ["MusicPaddock", "MusicTitle"]; music: true; loop: true; volume: 0.5 }
    Cue { id: raceWidgetCue; clips: ["Notice"] }
    Cue { id: buttonCue; clips: ["Engines"]; loop: true; volume: 0.5 }
    Cue { id: weekendLoopA; clips: ["Crowd"]; loop: true; volume: 0.4 }
    Cue { id: raceControlCue; clips: ["Garage"]; loop: true; volume: 0.5 }
    Cue { id: weekendLoopB; clips: ["Breeze"]; loop: true; volume: 0.4 }
    Cue { id: trackCarCue; clips: ["PassBy1", "PassBy2"]; volume: 0.5 }
    Cue { id: partSlotCue; clips: ["Ratchet"] }
    Cue { id: sponsorCue; clips: ["Coins"] }
    Cue { id: raceEventCue; clips: ["Cheer"]; volume: 0.6 }
    Cue { id: sessionStartCue; clips: ["StartLights"] }
    Cue { id: radioCue; clips: ["Radio1", "Radio2"] }
    Cue { id: raceStateCue; clips: ["Rain"]; loop: true; volume: 0.5 }
    Cue { id: popupCue; clips: ["Click1", "Click2"]; volume: 0.6 }
    Cue { id: listCueA; clips: ["Rise"] }
    Cue { id: tutorialCue; clips: ["Chime"] }
    Cue { id: listCueB; clips: ["Fall"] }
    Cue { id: resultCue; clips: ["Fanfare"] }
    Cue { id: spareCue; clips: ["Notice"] }
    Cue { id: introCueA; clips: ["SeriesSting"] }
    Cue { id: introCueB; clips: ["VenueSting"] }
    Cue { id: dayTickCue; clips: ["Tick1", "Tick2"]; volume: 0.5 }
}
