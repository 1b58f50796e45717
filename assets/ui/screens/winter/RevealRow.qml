import QtQuick
import QtQuick.Layouts
import Undercut

// A gauge with a mark where the team expected it to end, shaded beyond what the series allows.
CardColumn {
    id: root

    property string icon
    property string titleKey
    property real expected
    property real limit: 1
    property bool showsSeriesNotes: true

    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.fillWidth: true
    spacing: Theme.smallGap

    Script {
        type: "RevealRow"
        fields: root.showsSeriesNotes ? ({ outOfReachBand: outOfReachBand, lowestSeriesObjects: [lowestSeriesNote], middleSeriesObjects: [middleSeriesNote] })
                                      : ({ outOfReachBand: outOfReachBand })
    }

    HStack {
        Layout.fillHeight: false

        Icon { name: root.icon; size: 32; color: Theme.accent }
        Strong { textKey: root.titleKey }
        BigNumber { id: valueText; Layout.preferredWidth: 112; Layout.preferredHeight: 48; font.pixelSize: 40; horizontalAlignment: Text.AlignRight }
    }
    Bar {
        id: bar
        implicitHeight: 14

        Rectangle { id: outOfReachBand; x: parent.width * root.limit; width: parent.width - x; height: parent.height; radius: bar.radius; color: "transparent" }
        Rectangle { x: parent.width * root.expected - 1; y: -4; width: 3; height: parent.height + 8; visible: root.expected > 0; color: Theme.text }
    }
    Note { textKey: "Reveal.Mark" }
    Note { id: lowestSeriesNote; visible: false; textKey: "Reveal.Ceiling.Lowest" }
    Note { id: middleSeriesNote; visible: false; textKey: "Reveal.Ceiling.Middle" }
}
