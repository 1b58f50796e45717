import QtQuick
import Undercut

// One tab of a `TabBar`.
Toggle {
    id: root

    color: "transparent"
    borderWidth: 0

    Rectangle {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: root.checked ? root.width - Theme.gap : 0
        height: 3
        color: Theme.accent

        Behavior on width { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
    }
}
