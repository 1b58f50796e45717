import QtQuick
import QtQuick.Layouts
import Undercut

// A value that the player drags.
Pressable {
    id: root

    property real minimum: 0
    property real maximum: 1
    property real initialValue: minimum
    property bool wholeNumbers: false
    property color fillColor: Theme.accent
    property real share // 0 to 1; the behaviour owns it.

    function dragTo(x) {
        script.send("drag", (x - track.x) / track.width)
    }

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitWidth: 240
    color: "transparent"
    preventStealing: true
    onPressed: mouse => dragTo(mouse.x)
    onPositionChanged: mouse => { if (pressed) dragTo(mouse.x) }

    Script {
        id: script
        type: "Slider"
        fields: ({ minimum: root.minimum, maximum: root.maximum, wholeNumbers: root.wholeNumbers, value: root.initialValue })
    }
    Rectangle {
        id: track
        anchors { left: parent.left; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        height: 6
        radius: 3
        color: Theme.raised

        Rectangle { width: parent.width * root.share; height: parent.height; radius: 3; color: root.fillColor }
        Rectangle {
            x: parent.width * root.share - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: width
            radius: width / 2
            color: Theme.text
        }
    }
}
