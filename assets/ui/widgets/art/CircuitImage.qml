import QtQuick
import Undercut

// A circuit's layout, as large as fits. With `progress` below 1 only that share of the lap is drawn.
Item {
    id: root

    property color color: Theme.text
    property real thickness: Math.max(2, Math.min(9, Math.min(width, height * aspect) / 64))
    property real progress: 1

    // Set by the behaviour.
    property var outline: []
    property real aspect: 1

    readonly property int drawnCount: Math.ceil(outline.length * progress)

    implicitWidth: 240
    implicitHeight: 160

    Script { type: "CircuitImage" }

    Item {
        readonly property real room: 5 * root.thickness

        anchors.centerIn: parent
        width: Math.max(0, Math.min(root.width - room, (root.height - room) * root.aspect))
        height: width / root.aspect
        visible: root.outline.length > 0

        PolylineItem {
            anchors { fill: parent; margins: -thickness / 2 }
            points: root.outline
            closed: true
            thickness: root.thickness * 2.8
            color: Theme.withAlpha(root.color, 0.12)
            areaColor: Theme.withAlpha(root.color, 0.03)
        }
        PolylineItem {
            anchors { fill: parent; margins: -thickness / 2 }
            points: root.progress < 1 ? root.outline.slice(0, root.drawnCount) : root.outline
            closed: root.progress >= 1
            thickness: root.thickness
            color: root.color
        }
        // The start line; while the lap is being drawn, its tip.
        Rectangle {
            readonly property point place: root.outline[root.drawnCount % root.outline.length] ?? Qt.point(0, 0)

            x: place.x * parent.width - width / 2
            y: (1 - place.y) * parent.height - height / 2
            width: root.thickness * (root.progress < 1 ? 2.6 : 1.1)
            height: root.thickness * (root.progress < 1 ? 2.6 : 3.8)
            radius: width / 2
            color: Theme.accent
        }
    }
}
