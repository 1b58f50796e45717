import QtQuick
import QtQuick.Layouts
import Undercut

// A circuit's layout over the picture of its venue. Wire them as `x.venueImage` and `x.circuitImage`.
Item {
    id: root

    property alias venueImage: venueImage
    property alias circuitImage: circuitImage

    Layout.fillWidth: Layout.preferredWidth < 0
    Layout.fillHeight: Layout.preferredHeight < 0

    CircuitFlagImage { id: venueImage; anchors.fill: parent }
    Rectangle { anchors.fill: parent; radius: Theme.controlRadius; color: Theme.withAlpha(Theme.bar, 0.4) }
    CircuitImage { id: circuitImage; anchors { fill: parent; margins: Math.min(root.width, root.height) / 16 } }
}
