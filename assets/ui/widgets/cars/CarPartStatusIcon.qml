import QtQuick
import QtQuick.Layouts
import Undercut

// One part of a car in a line: its sign and name, its level, and its rank as a bar.
HStack {
    id: root

    property int partType
    property int nameWidth: 108

    Layout.fillWidth: true
    spacing: Theme.smallGap

    Script { type: "CarPartStatusIcon"; fields: ({ partType: root.partType }) }

    PartIcon { id: typeIcon; implicitWidth: 24; implicitHeight: 24; color: Theme.quietText }
    Label { id: typeNameText; Layout.preferredWidth: root.nameWidth; font.pixelSize: Theme.smallSize }
    Strong { id: levelText; Layout.preferredWidth: 36; horizontalAlignment: Text.AlignRight }
    Item {
        Layout.fillWidth: true
        implicitWidth: 72
        implicitHeight: 20

        HStack {
            id: rankGauge

            anchors.fill: parent
            opacity: specMarker.visible ? 0 : 1
            spacing: 4

            Script { type: "AnimatedNumberGauge"; fields: ({ text: ordinal, slider: bar, tint: bar }) }

            Bar { id: bar; implicitWidth: 16 }
            Note { id: ordinal; Layout.preferredWidth: 38; horizontalAlignment: Text.AlignRight }
        }
        Note { id: specMarker; anchors.fill: parent; visible: false; textKey: "Part.Standard" }
    }
}
