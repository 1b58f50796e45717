import QtQuick
import Undercut

// A trait's icon, with a clock once the trait is over.
Item {
    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    Script { type: "TraitIconView" }

    Picture { id: image; anchors.fill: parent }
    Icon { id: inactiveObject; anchors { right: parent.right; bottom: parent.bottom } visible: false; name: "history"; size: parent.height * 0.4; color: Theme.text }
}
