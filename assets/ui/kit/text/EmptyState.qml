import QtQuick
import QtQuick.Layouts
import Undercut

// Says why a list or panel is empty.
VStack {
    property alias textKey: label.textKey
    property alias label: label
    property string icon: "inbox"

    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Theme.margin, 420)
    spacing: Theme.smallGap

    Icon { Layout.alignment: Qt.AlignHCenter; name: parent.icon; size: 40; opacity: 0.5 }
    Paragraph { id: label; color: Theme.quietText; horizontalAlignment: Text.AlignHCenter }
}
