import QtQuick
import QtQuick.Layouts
import Undercut

// The picture of a venue beside its layout, or above it when narrow. Wire `x.venueImage` and `x.circuitImage`.
Item {
    id: root

    property alias venueImage: venueImage
    property alias circuitImage: circuitImage
    readonly property bool wide: width > 1.5 * height

    Layout.fillWidth: Layout.preferredWidth < 0
    Layout.fillHeight: Layout.preferredHeight < 0

    CircuitFlagImage {
        id: venueImage
        width: root.wide ? Math.round(root.width * 0.42) : root.width
        height: root.wide ? root.height : Math.round(root.height * 0.46)
    }
    CircuitImage {
        id: circuitImage
        anchors {
            fill: parent
            leftMargin: root.wide ? venueImage.width + Theme.gap : 0
            topMargin: root.wide ? 0 : venueImage.height + Theme.smallGap
        }
    }
}
