import QtQuick
import QtQuick.Layouts
import Undercut

// The offers that a driver will hear: those refused, the one agreed, and those still to be made.
HStack {
    id: root

    property int count
    property int remaining
    property bool agreed

    Layout.fillWidth: false
    spacing: 4

    Caption { Layout.fillWidth: false; Layout.rightMargin: 4; textKey: "Offer.Attempts" }
    Repeater {
        model: 4
        Icon {
            readonly property bool refused: index < root.count - root.remaining
            readonly property bool taken: root.agreed && index === root.count - root.remaining

            visible: index < root.count
            size: 28
            name: refused ? "cancel" : taken ? "check_circle" : "radio_button_unchecked"
            color: refused ? Theme.negative : taken ? Theme.positive : Theme.text
        }
    }
}
