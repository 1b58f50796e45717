import QtQuick
import Undercut

// A car of no team, with wheels that turn.
Item {
    id: root

    component Sheet: SpriteItem { anchors.fill: parent }

    property string livery: "Sash"
    property var paint: [Theme.accent, Theme.background, Theme.text, Theme.raised]
    property real wheelAngle

    height: Math.round(width * 0.26)

    Sheet { source: "Liveries/Chassis" }
    Sheet { source: "Liveries/Body"; color: root.paint[0] }
    Sheet { source: "Liveries/" + root.livery; color: root.paint[1] }
    Sheet { source: "Liveries/" + root.livery + "Accents"; color: root.paint[2] }
    Sheet { source: "Liveries/Wings"; color: root.paint[3] }
    Sheet { source: "Liveries/Finish" }
    Repeater {
        model: [0.172, 0.768]

        SpriteItem {
            x: root.width * modelData - width / 2
            y: root.width * 0.186 - width / 2
            width: root.width * 0.12
            height: width
            source: "Liveries/Wheel"
            rotation: root.wheelAngle
        }
    }
}
