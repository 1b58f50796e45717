import QtQuick
import Undercut

// The icon and text in the middle of a button or toggle.
Item {
    id: root

    property alias label: label
    property string icon
    property color color: Theme.text
    property color iconColor: color
    property int iconSize: 22
    property int padding: Theme.gap
    readonly property bool hasText: label.textKey !== "" || label.text !== ""
    readonly property int iconRoom: icon === "" ? 0 : iconSize + (hasText ? Theme.smallGap : 0)

    anchors.fill: parent
    implicitWidth: Math.ceil(label.implicitWidth) + iconRoom + 2 * padding

    Icon {
        x: Math.round((root.width - label.contentWidth - root.iconRoom) / 2)
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: root.iconSize
        color: root.iconColor
    }
    Strong {
        id: label
        anchors { fill: parent; leftMargin: Theme.smallGap + root.iconRoom; rightMargin: Theme.smallGap }
        horizontalAlignment: Text.AlignHCenter
        wraps: true
        color: root.color
    }
}
