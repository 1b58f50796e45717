import QtQuick
import QtQuick.Layouts
import Undercut

// A horizontal gauge. Wire it as an `Image` (fill) or as a `Slider` (value).
Item {
    id: root

    property color color: Theme.accent
    property color trackColor: Theme.raised
    property real fill: share
    property real share
    property real minimum: 0
    property real maximum: 1
    property bool clockwise: true // False fills from the right.
    property real radius: Math.min(height / 2, 6)
    property string source
    property bool interactable: false

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitWidth: 120
    implicitHeight: 8

    Script { type: "Image" }
    Script { type: "Slider"; fields: ({ minimum: root.minimum, maximum: root.maximum }) }
    Rectangle { anchors.fill: parent; radius: root.radius; color: root.trackColor }
    Rectangle {
        x: root.clockwise ? 0 : root.width - width
        width: root.fill > 0 ? Math.max(2 * radius, root.width * root.fill) : 0
        height: root.height
        radius: root.radius
        color: root.color
    }
}
