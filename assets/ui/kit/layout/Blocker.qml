import QtQuick
import Undercut

// Keeps presses, hovering and the wheel from whatever lies behind its parent.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}
