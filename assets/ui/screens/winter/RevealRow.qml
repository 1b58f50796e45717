import QtQuick
import QtQuick.Layouts
import Undercut

// A gauge with a mark where the team expected it to end. A full bar is the best that the series allows, so the bar
// and the figure above it agree.
CardColumn {
    id: root

    property string icon
    property string titleKey
    property real expected

    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.fillWidth: true
    spacing: Theme.smallGap

    Script { type: "RevealRow" }

    HStack {
        Layout.fillHeight: false

        Icon { name: root.icon; size: 32; color: Theme.accent }
        Strong { textKey: root.titleKey }
        BigNumber { id: valueText; Layout.preferredWidth: 112; Layout.preferredHeight: 48; font.pixelSize: 40; horizontalAlignment: Text.AlignRight }
    }
    Bar {
        id: bar
        implicitHeight: 14

        Rectangle { x: parent.width * root.expected - 1; y: -4; width: 3; height: parent.height + 8; visible: root.expected > 0; color: Theme.text }
    }
    Note { textKey: "Reveal.Mark" }
}
