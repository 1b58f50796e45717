import QtQuick
import Undercut

// The body of a `RaceInfoPopup`, which rises above the right of its row. A row with something beside it that
// must stay in sight sets how far left its panels may reach: a panel wider than the room runs on past the row's
// right end, over the track.
GlassPanel {
    default property alias content: stack.data
    property real leftmost: 0

    x: Math.max(parent.width - width, leftmost)
    y: -height - Theme.smallGap
    z: 2
    width: 400
    height: stack.implicitHeight + 2 * Theme.gap
    color: Theme.card
    visible: false

    VStack { id: stack; anchors { fill: parent; margins: Theme.gap } spacing: Theme.smallGap }
}
