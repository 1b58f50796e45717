import QtQuick
import Undercut

// A few `Segment`s in one capsule, of which one is on.
Rectangle {
    default property alias content: row.data
    property alias allowSwitchOff: group.allowSwitchOff

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.controlHeight
    radius: Theme.controlRadius
    color: Theme.raised

    ToggleGroup { id: group }
    HStack { id: row; anchors.fill: parent; spacing: 0 }
}
