import QtQuick
import Undercut

// A point on a car, with a stem up to the label that its user adds, `lift` above it.
Item {
    id: root

    property real labelBase: 64
    property real lift: labelBase
    readonly property Item stem: stem

    visible: false

    // The stem stands on the car and reaches the label; its line leaves the car itself clear.
    Item {
        id: stem

        x: -0.75
        y: -height
        z: -1
        width: 1.5
        height: root.labelBase

        Rectangle { id: stemLine; width: parent.width; height: Math.max(0, parent.height - 14); color: "#b0f0f0f0" }
    }
}
