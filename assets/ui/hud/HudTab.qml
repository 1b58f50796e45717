import QtQuick
import QtQuick.Layouts
import Undercut

// One tab of the bottom bar.
ToggleBase {
    id: root

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: Math.max(120, face.implicitWidth + Theme.gap)
    Layout.maximumWidth: Math.max(184, Layout.preferredWidth)
    radius: 0
    color: "transparent"
    // The bar that a tab leads to may hold another tab where this one was, which the second click of a double click
    // would open as well.
    repeatsOnDoubleClick: false

    Script { type: "BottomBarTab" }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.checked ? parent.width : 0
        height: 3
        color: Theme.accent

        Behavior on width { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }
    }
    HStack {
        id: face
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - Theme.smallGap)
        spacing: Theme.smallGap

        Icon { id: picture; color: root.checked ? Theme.accent : Theme.quietText }
        Strong { id: caption; color: root.checked || root.hot ? Theme.text : Theme.quietText }
        CounterBadge { id: badge }
    }
}
