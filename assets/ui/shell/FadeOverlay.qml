import QtQuick
import Undercut

// What the screens fade through.
Rectangle {
    property bool blocking

    anchors.fill: parent
    z: Layer.Fade
    color: "black"

    Blocker { visible: parent.blocking }
}
