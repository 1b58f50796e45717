import QtQuick
import Undercut

// Lies over a trait's icon, and shows the trait's popup while it is held down.
MouseArea {
    anchors.fill: parent
    cursorShape: Qt.WhatsThisCursor
    onPressed: logic.send("PointerDown")
    onReleased: logic.send("PointerUp")
    onCanceled: logic.send("PointerUp")

    Script { id: logic; type: "TraitPopupTimer" }
}
