import QtQuick
import Undercut

Rectangle {
    Script { type: "CarMarker" }

    width: 38
    height: 30
    radius: 8
    z: 60
    color: Theme.accent
    border { width: 2; color: Theme.bar }

    Label {
        anchors.centerIn: parent
        textKey: "Race.Marker.SafetyCar"
        color: Theme.darkText
        font { pixelSize: 15; weight: Font.Bold }
    }

    SequentialAnimation on color {
        running: visible
        loops: Animation.Infinite
        ColorAnimation { to: "#fff3c4"; duration: Theme.slow }
        ColorAnimation { to: Theme.accent; duration: Theme.slow }
    }
}
