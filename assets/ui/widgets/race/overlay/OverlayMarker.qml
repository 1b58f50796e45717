import QtQuick
import Undercut

// A point on a car, with a stem up to the label that its user adds, `lift` above it.
Item {
    id: root

    property real labelBase: 64
    property real lift: labelBase

    visible: false

    Behavior on lift { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutCubic } }

    Rectangle { x: -0.75; y: -root.lift; z: -1; width: 1.5; height: Math.max(0, root.lift - 14); color: "#b0f0f0f0" }
}
