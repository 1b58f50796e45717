import QtQuick
import Undercut

// A small sign on a corner of a gauge's dial.
Rectangle {
    property alias icon: glyph.name
    property alias iconColor: glyph.color

    x: parent.width - 13
    y: -2
    width: 18
    height: 18
    radius: 9
    color: Theme.negative
    visible: false

    Icon { id: glyph; anchors.centerIn: parent; name: "priority_high"; size: 14; color: Theme.text }
}
