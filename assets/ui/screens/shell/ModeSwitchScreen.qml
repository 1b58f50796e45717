import QtQuick
import Undercut

Rectangle {
    anchors.fill: parent
    color: Theme.accent

    Script { type: "ModeSwitchScreen"; fields: ({ excludeFromHistory: true, showLetterbox: false }) }

    Wordmark { anchors.centerIn: parent; size: 120; ink: Theme.darkText; stripes: Theme.darkText }
}
