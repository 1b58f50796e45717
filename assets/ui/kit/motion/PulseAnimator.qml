import QtQuick
import Undercut

// Swells its item for a moment on any trigger.
StateAnimator {
    property real strength: 0.15
    readonly property real swell: state === "Pulse" ? Math.sin(Math.PI * progress) : 0

    states: [{ name: "Idle" }, { name: "Pulse", seconds: 0.3, trigger: "*", next: "Idle" }]
    onSwellChanged: item.scale = 1 + strength * swell
}
