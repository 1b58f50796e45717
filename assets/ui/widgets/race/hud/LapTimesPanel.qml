import QtQuick
import Undercut

Item {
    height: 76

    Script { type: "LapTimesPanel" }

    GlassPanel {
        id: body

        readonly property real column: (width - 32) / 2

        anchors.fill: parent
        visible: false

        Icon { x: 12; y: 10; name: "videocam"; size: 16 }
        Strong { id: driverNameText; x: 34; y: 9; width: sectorLights.x - 40; font.pixelSize: Theme.smallSize }
        SectorLights { id: sectorLights; x: body.width - width - 12; y: 15 }
        Note { id: firstCaption; x: 12; y: 32; width: body.column; font.pixelSize: Theme.captionSize }
        Strong { id: firstValue; x: 12; y: 48; width: body.column }
        Note { id: comparisonCaption; x: 20 + body.column; y: 32; width: body.column; font.pixelSize: Theme.captionSize }
        Strong { id: comparisonGapText; x: 20 + body.column; y: 48; width: body.column }
    }
}
