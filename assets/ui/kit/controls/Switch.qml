import QtQuick
import Undercut

// A setting that is on or off.
ToggleBase {
    id: root

    implicitWidth: 64
    color: "transparent"
    grouped: false

    Rectangle {
        anchors.centerIn: parent
        width: 52
        height: 28
        radius: height / 2
        color: root.checked ? Theme.positive : Theme.raised

        Rectangle {
            x: root.checked ? parent.width - width - y : y
            y: 3
            width: 22
            height: width
            radius: width / 2
            color: Theme.text

            Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
        }
    }
}
