import QtQuick
import Undercut

// One line with a sign before it, centred in the column of notices under the header.
Rectangle {
    id: root

    property alias icon: glyph.name
    property alias image: glyph
    property alias label: label

    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width, label.implicitWidth + 60)
    height: 34
    radius: height / 2
    color: Theme.glass

    AppearAnimator { from: Qt.point(0, -8) }
    Icon { id: glyph; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 18; color: Theme.accent }
    Strong { id: label; x: 40; width: root.width - 54; height: root.height; font.pixelSize: Theme.smallSize }
}
