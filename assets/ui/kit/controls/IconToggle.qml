import QtQuick
import Undercut

// A mark that is on or off: a tick box unless it is given other icons.
ToggleBase {
    id: root

    property string icon: "check_box_outline_blank"
    property string checkedIcon: "check_box"
    property color checkedColor: Theme.accent

    color: "transparent"
    grouped: false

    Icon {
        anchors.centerIn: parent
        name: root.checked ? root.checkedIcon : root.icon
        color: root.checked ? root.checkedColor : Theme.quietText
    }
}
