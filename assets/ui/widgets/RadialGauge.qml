import QtQuick
import Undercut

// A half-circle dial whose needle sweeps from left to right.
Item {
    id: root

    property alias color: arc.color
    readonly property int hub: Math.max(3, width / 24)

    implicitWidth: 112
    implicitHeight: implicitWidth / 2 + 6

    Script { type: "RadialGauge"; fields: ({ slider: arc, invert: true, angleOffset: 90 }) }
    Ring { id: arc; width: root.width; height: width; startAngle: -90; span: 180; maximum: 180 }
    Rectangle {
        id: needle
        x: (root.width - width) / 2
        y: root.width / 2 - height
        width: 3
        height: root.width / 2 - 1.6 * arc.thickness
        radius: 1.5
        antialiasing: true
        transformOrigin: Item.Bottom
        color: Theme.text
    }
    Rectangle { anchors.centerIn: arc; width: 2 * root.hub; height: width; radius: root.hub; color: Theme.text }
}
