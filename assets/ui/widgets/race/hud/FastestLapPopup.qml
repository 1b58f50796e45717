import QtQuick
import Undercut

Item {
    width: 216
    height: 84

    Script { type: "FastestLapPopup"; fields: ({ displaySeconds: 4.5 }) }

    Card {
        id: body

        anchors.fill: parent
        color: Theme.glass
        border { width: 2; color: "#ba2cba" }
        visible: false

        AppearAnimator { from: Qt.point(24, 0) }
        PortraitHolder { id: portrait; x: 6; y: 18; width: 64; height: 64 }
        Caption { x: 74; y: 9; width: 138; textKey: "Race.FastestLap"; color: "#e28ce2"; font.letterSpacing: 0.4 }
        Strong { id: positionText; x: 76; y: 27; width: 20; font.pixelSize: Theme.smallSize }
        Rectangle { id: teamColourGraphic; x: 97; y: 29; width: 4; height: 14; radius: 2 }
        Strong { id: driverNameText; x: 107; y: 27; width: 101; font.pixelSize: Theme.smallSize }
        Title { id: lapTimeText; x: 76; y: 44; width: 132; font.pixelSize: 20 }
        SectorLights { id: sectorLights; x: 76; y: 71; lightSize: Qt.size(40, 4) }
    }
}
