import QtQuick
import QtQuick.Layouts
import Undercut

Card {
    Script { type: "PitLapToggleGroup" }

    VStack {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 12

        Caption { textKey: "PitWall.Run.Laps" }
        Segmented {
            id: lapToggles
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: Theme.controlHeight

            Repeater { model: 3; Segment { objectName: "laps" + text; text: index + 1; label.font.pixelSize: Theme.titleSize } }
        }
        Hint { Layout.preferredHeight: 60; font.pixelSize: Theme.smallSize; textKey: "PitWall.Run.Hint" }
    }
}
