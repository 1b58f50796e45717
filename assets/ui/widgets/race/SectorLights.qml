import QtQuick
import Undercut

Row {
    id: root

    property size lightSize: Qt.size(16, 6)

    spacing: 3

    Script { type: "SectorLights"; fields: ({ lights: [first, second, third] }) }

    Rectangle { id: first; width: root.lightSize.width; height: root.lightSize.height; radius: 1 }
    Rectangle { id: second; width: root.lightSize.width; height: root.lightSize.height; radius: 1 }
    Rectangle { id: third; width: root.lightSize.width; height: root.lightSize.height; radius: 1 }
}
