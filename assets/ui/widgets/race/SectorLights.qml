import QtQuick
import Undercut

Row {
    id: root

    property size lightSize: Qt.size(16, 6)
    // The span of the lit lights, in the row's own points, for what is drawn behind them; a light that is out keeps
    // its place. Zero wide while none is lit.
    readonly property var litLights: [first, second, third].filter(light => light.opacity > 0)
    readonly property real litLeft: litLights.length > 0 ? litLights[0].x : 0
    readonly property real litWidth: litLights.length > 0 ? litLights[litLights.length - 1].x + lightSize.width - litLeft : 0

    spacing: 3

    Script { type: "SectorLights"; fields: ({ lights: [first, second, third] }) }

    Rectangle { id: first; width: root.lightSize.width; height: root.lightSize.height; radius: 1 }
    Rectangle { id: second; width: root.lightSize.width; height: root.lightSize.height; radius: 1 }
    Rectangle { id: third; width: root.lightSize.width; height: root.lightSize.height; radius: 1 }
}
