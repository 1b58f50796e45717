import QtQuick
import Undercut

Rectangle {
    id: root

    property color tone
    property bool finished
    property int maximumWidth: 56

    width: finished ? 18 : Math.min(maximumWidth, statusText.implicitWidth + 6)
    height: 16
    radius: 4
    color: tone
    visible: false

    Script { type: "CarStatusBadge" }

    Icon { anchors.centerIn: parent; name: "sports_score"; size: 14; color: Theme.text; visible: root.finished }
    Label {
        id: statusText

        x: 2
        width: root.width - 4
        height: root.height
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.captionSize; weight: Font.Bold }
        opacity: root.finished ? 0 : 1
    }
}
