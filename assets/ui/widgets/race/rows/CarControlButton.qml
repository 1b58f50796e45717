import QtQuick
import Undercut

Item {
    id: root

    property bool isRace
    property bool accented
    property bool urgent // The session is waiting for this press.
    readonly property bool shared: cancelStopButton.visible && quickControlButton.visible

    width: 78
    height: 84

    Script { type: "CarControlButton"; fields: ({ stateText: controlButton.label, stateIcon: controlButton.image }) }

    Rectangle {
        anchors { fill: parent; margins: -4 }
        radius: Theme.controlRadius + 4
        color: Theme.accent
        visible: root.urgent && controlButton.visible

        SequentialAnimation on opacity {
            running: root.urgent && controlButton.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: 0.5; duration: 700 }
            NumberAnimation { to: 0; duration: 700 }
        }
    }
    TileButton {
        id: controlButton

        anchors.fill: parent
        color: root.accented && interactable ? Theme.accent : Theme.raised
        textColor: root.accented && interactable ? Theme.darkText : Theme.text
    }
    Button {
        id: cancelStopButton

        y: root.shared ? -4 : 0
        width: root.width
        height: root.shared ? Theme.controlHeight : root.height
        borderWidth: 2
        borderColor: Theme.accent
        textKey: root.isRace ? "Race.Control.StayOut" : "Race.Control.CancelStop"
        label.font.pixelSize: Theme.smallSize
    }
    Button {
        id: quickControlButton

        y: root.shared ? 44 : 0
        width: root.width
        height: root.shared ? Theme.controlHeight : root.height
        textKey: "Race.Control.Orders"
        label.font.pixelSize: Theme.smallSize
    }
}
