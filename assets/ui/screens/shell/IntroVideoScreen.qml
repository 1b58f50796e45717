import QtQuick
import Undercut

Item {
    anchors.fill: parent

    Script { type: "IntroVideoScreen"; fields: ({ backgroundKind: BackgroundKind.Own }) }

    Caption {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        z: 1
        textKey: "Progress.Skip"
    }
}
