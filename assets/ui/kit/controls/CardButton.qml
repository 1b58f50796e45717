import QtQuick
import Undercut

// A whole card that can be pressed, with a chevron to say so.
ButtonBase {
    id: root

    property bool chevron: true

    radius: Theme.cardRadius
    color: Theme.card
    borderWidth: 1
    borderColor: Theme.cardEdge
    disabledOpacity: 1

    Icon {
        z: 1
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: root.chevron && root.interactable ? "chevron_right" : ""
    }
}
