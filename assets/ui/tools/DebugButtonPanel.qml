import QtQuick
import QtQuick.Layouts
import Undercut

// A developer's buttons, behind F9 and the game menu's entry.
Item {
    anchors.fill: parent
    z: Layer.Console

    Script { type: "DebugButtonPanel" }
    Component { id: buttonPrefab; Button { Layout.fillWidth: true } }

    IconButton { id: openButton; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "bug_report"; visible: false }
    CardColumn {
        id: sheet
        // Clear of the menu button, and at the track of the session header and the view buttons down the right.
        x: parent.width - width - 128
        y: Theme.barHeight + Theme.margin + Theme.gap
        width: 320
        visible: false

        HStack {
            Caption { text: "Debug" }
            IconButton { id: closeButton; icon: "close" }
        }
        VStack { id: buttonContainer; spacing: Theme.smallGap }
        Paragraph { id: infoText; color: Theme.quietText }
    }
}
