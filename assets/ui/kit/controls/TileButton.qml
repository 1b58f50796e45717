import QtQuick
import Undercut

// A button with its icon above its text.
ButtonBase {
    id: root

    property alias icon: glyph.name
    property alias image: glyph
    property alias textKey: label.textKey
    property alias label: label
    property color textColor: Theme.text

    implicitWidth: 76
    implicitHeight: 76

    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: root.height / 2 - 24; color: root.textColor }
    Strong {
        id: label
        anchors { left: parent.left; right: parent.right; top: glyph.bottom; margins: 4; topMargin: 6 }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallSize
        color: root.textColor
    }
}
