import QtQuick
import QtQuick.Layouts
import Undercut

// A dot for each sponsor slot, and how many are filled.
VStack {
    component SlotDot: Rectangle {
        property bool filled
        property bool locked
        property bool offersWaiting

        width: 24
        height: 24
        radius: 12
        color: filled ? Theme.positive : offersWaiting ? Theme.accent : Theme.raised

        Icon {
            anchors.centerIn: parent
            name: parent.filled ? "check" : parent.locked ? "lock" : parent.offersWaiting ? "add" : ""
            size: 16
            color: parent.locked ? Theme.quietText : Theme.darkText
        }
    }

    Layout.fillWidth: false
    spacing: Theme.smallGap

    Script { type: "SponsorSummaryWidget" }

    Caption { id: countText; horizontalAlignment: Text.AlignRight }
    Row {
        id: slots

        Layout.alignment: Qt.AlignRight
        spacing: 4

        Repeater { model: 6; SlotDot { objectName: "slot" } }
    }
}
