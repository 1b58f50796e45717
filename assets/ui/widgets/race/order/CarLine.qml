import QtQuick
import Undercut

// What a `CarIdentity` draws at the start of a line. A list that lights its lines from beneath all of them instead
// turns `background` off.
Item {
    id: root

    property int place
    property int trend
    property color teamColour
    property bool highlighted
    property bool retired
    property color plainColor: "transparent"
    property alias nameLabel: nameLabel
    property alias background: background
    readonly property color textColor: highlighted ? Theme.darkText : retired ? "#7a849a" : Theme.text
    readonly property color quietColor: highlighted ? Theme.darkText : retired ? "#7a849a" : "#b4bdd0"

    // Drawn only where it shows: a clear rectangle is still drawn, and would come between the lines' texts.
    Rectangle {
        id: background

        anchors.fill: parent
        radius: 6
        color: root.highlighted ? Theme.lightRow : root.plainColor
        visible: color.a > 0
    }
    Text {
        width: 24
        height: root.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: root.place > 0 ? root.place : "-"
        color: root.textColor
        font { pixelSize: Theme.smallSize; weight: Font.Bold }
    }
    Icon { x: 21; y: (root.height - size) / 2; size: 20; name: "arrow_drop_up"; color: root.highlighted ? "#38873b" : Theme.positive; visible: root.trend > 0 }
    Icon { x: 21; y: (root.height - size) / 2; size: 20; name: "arrow_drop_down"; color: Theme.negative; visible: root.trend < 0 }
    Rectangle { x: 38; y: (root.height - height) / 2; width: 6; height: 18; radius: 3; color: Theme.darkText; visible: root.highlighted }
    Rectangle { x: 39; y: (root.height - height) / 2; width: 4; height: 16; radius: 2; color: root.teamColour }
    Label {
        id: nameLabel

        x: 50
        height: root.height
        color: root.textColor
        font { pixelSize: Theme.smallSize; weight: root.highlighted ? Font.Bold : Font.Medium }
    }
}
