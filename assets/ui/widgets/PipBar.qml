import QtQuick
import Undercut

// A number out of at most six, as pips with a word for it.
HStack {
    id: root

    property int maximum: 6
    property bool showsWord: true
    property size pipSize: Qt.size(20, 8)

    spacing: 12

    Script { type: "PipBar" }
    Item {
        implicitWidth: sockets.implicitWidth
        implicitHeight: sockets.implicitHeight

        Pips { id: sockets; count: root.maximum; pipSize: root.pipSize }
        Row {
            id: pips
            spacing: sockets.spacing

            Repeater {
                model: 6
                Rectangle { objectName: "pip"; visible: false; width: root.pipSize.width; height: root.pipSize.height; radius: height / 2 }
            }
        }
    }
    Strong { id: ratingText; visible: root.showsWord; font.pixelSize: Theme.smallSize }
}
