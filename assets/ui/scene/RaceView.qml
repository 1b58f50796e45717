import QtQuick
import Undercut

// The 3D race view, behind every screen. The race camera draws into this item.
Item {
    anchors.fill: parent
    z: -100

    Item {
        id: markers
        anchors.fill: parent
        clip: true

        Script {
            type: "RaceWorldCanvases"
            fields: ({ driverCarTemplate: "DriverCarMarker", safetyCarTemplate: "SafetyCarMarker" })
        }
    }
}
