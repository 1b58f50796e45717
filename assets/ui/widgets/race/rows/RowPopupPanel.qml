import QtQuick
import Undercut

// The body of a `RaceInfoPopup`, which rises above the right of its row.
GlassPanel {
    default property alias content: stack.data

    x: parent.width - width
    y: -height - Theme.smallGap
    z: 2
    width: 400
    height: stack.implicitHeight + 2 * Theme.gap
    color: Theme.card
    visible: false

    VStack { id: stack; anchors { fill: parent; margins: Theme.gap } spacing: Theme.smallGap }
}
