import QtQuick
import Undercut

Rectangle {
    property int place: 0
    property color teamColour: Theme.quietText
    property bool isPlayer: false
    readonly property bool pale: 0.299 * teamColour.r + 0.587 * teamColour.g + 0.114 * teamColour.b > 0.6

    Script { type: "CarMarker" }

    width: isPlayer ? 35 : 30
    height: width
    radius: width / 2
    // The player's cars on top, and otherwise whoever is ahead; a car without a place yet below those with one.
    z: (isPlayer ? 100 : 50) - (place > 0 ? place : 40)
    color: teamColour
    border { width: isPlayer ? 3 : 1.5; color: isPlayer ? "white" : Theme.bar }

    Text {
        anchors.centerIn: parent
        text: parent.place > 0 ? parent.place : "-"
        color: parent.pale ? Theme.darkText : "white"
        font { pixelSize: parent.isPlayer ? 17 : 15; weight: Font.Bold }
    }
}
