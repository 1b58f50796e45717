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
        x: parent.width - width - 64
        y: Theme.barHeight + Theme.margin
        width: 320
        visible: false

        Caption { text: "Debug" }
        VStack { id: buttonContainer; spacing: Theme.smallGap }
        Paragraph { id: infoText; color: Theme.quietText }
    }
}
