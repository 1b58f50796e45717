import QtQuick
import Undercut

// The root of a screen. Its children get the room between the two bars, inside the margins.
Item {
    id: root

    default property alias content: body.data
    property int topInset: Theme.barHeight + Theme.margin
    property int bottomInset: Theme.barHeight + Theme.margin
    property int sideInset: Theme.margin

    anchors.fill: parent

    Script { type: "Canvas" }
    Item {
        id: body
        anchors {
            fill: parent
            topMargin: root.topInset
            bottomMargin: root.bottomInset
            leftMargin: root.sideInset
            rightMargin: root.sideInset
        }
    }
}
