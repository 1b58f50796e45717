import QtQuick
import Undercut

// Fades and slides its item in when it is activated, on any trigger, and when "Appear" is played.
StateAnimator {
    id: root

    property real seconds: 0.25
    property point from: Qt.point(0, 16)
    readonly property Translate shift: Translate { x: root.from.x * (1 - root.eased); y: root.from.y * (1 - root.eased) }

    states: [{ name: "Appear", seconds: seconds, trigger: "*" }]
    onEasedChanged: item.opacity = eased
    Component.onCompleted: {
        item.opacity = 0
        item.transform = [shift]
    }
}
