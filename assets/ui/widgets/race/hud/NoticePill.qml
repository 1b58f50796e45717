import QtQuick
import Undercut

// One line with a sign before it, centred in the column of notices under the header. With `wraps` set, a line too
// long for the column goes on over a second one rather than lose its end.
Rectangle {
    id: root

    property alias icon: glyph.name
    property alias image: glyph
    property alias label: label
    property bool wraps
    readonly property bool twoLines: wraps && fullSize.advanceWidth(label.text) > parent.width - 54

    anchors.horizontalCenter: parent.horizontalCenter
    width: twoLines ? parent.width : Math.min(parent.width, label.implicitWidth + 60)
    height: twoLines ? 52 : 34
    radius: 17
    color: Theme.glass

    AppearAnimator { from: Qt.point(0, -8) }
    Icon { id: glyph; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 18; color: Theme.accent }
    Strong { id: label; x: 40; width: root.width - 54; height: root.height; wraps: root.twoLines; font.pixelSize: Theme.smallSize }
    FontMetrics { id: fullSize; font: label.font }
}
