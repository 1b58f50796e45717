import QtQuick
import Undercut

// A `RatingGauge` as a ring around its ordinal.
Ring {
    id: root

    property bool showsOrdinal: true

    Script { type: "RatingGauge"; fields: ({ fillImage: root, text: root.showsOrdinal ? ordinal : null }) }
    Title {
        id: ordinal
        anchors.centerIn: parent
        width: Math.min(root.width, root.height) - 3 * root.thickness
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Math.max(11, Math.min(root.width, root.height) / 4); weight: Font.ExtraBold }
    }
}
