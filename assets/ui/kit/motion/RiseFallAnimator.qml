import QtQuick
import Undercut

// Lifts its number on "Rise" and drops it on "Fall", swelling it for a moment, so a change is seen as it happens.
StateAnimator {
    id: root

    property real distance: 6
    readonly property real swell: state === "Idle" ? 0 : Math.sin(Math.PI * progress)
    readonly property Translate shift: Translate { y: (root.state === "Fall" ? 1 : -1) * root.distance * root.swell }

    states: [{ name: "Idle" }, { name: "Rise", seconds: 0.3, trigger: "Rise", next: "Idle" },
             { name: "Fall", seconds: 0.3, trigger: "Fall", next: "Idle" }]
    onSwellChanged: item.scale = 1 + 0.15 * swell
    Component.onCompleted: item.transform = [shift]
}
