import QtQuick
import Undercut

ScreenFrame {
    Script { type: "ModeSwitchScreen"; fields: ({ excludeFromHistory: true, showLetterbox: false }) }

    Wordmark { anchors.centerIn: parent; size: 120 }
}
