import QtQuick
import Undercut

// The first scene: what lives as long as the program.
Item {
    anchors.fill: parent

    Script { type: "QuitOnException"; fields: ({ quitEnabled: false }) }
    Script { type: "UiManager" }
    Script { type: "App" }

    AudioCues {}
}
