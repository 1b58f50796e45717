import QtQuick
import QtQuick.Layouts
import Undercut

// One award; its children picture the winner.
Card {
    id: root

    default property alias picture: stage.data
    property string titleKey
    property string markerKey  // Marks the award as the player's; its word agrees with the winner.

    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "AwardCard"; fields: ({ expectedText: expected.value, finishedText: finished.value, prizeText: prize.value }) }

    CardTint { id: teamTint }
    VStack {
        anchors { fill: parent; margins: Theme.margin }
        spacing: Theme.smallGap

        HStack {
            Layout.fillHeight: false
            spacing: Theme.smallGap

            Icon { name: "military_tech"; color: Theme.accent }
            Caption { textKey: root.titleKey; color: Theme.accent }
            Badge { id: playerMarker; textKey: root.markerKey; color: Theme.accent; textColor: Theme.darkText }
        }
        BigNumber { id: winnerText; font.pixelSize: 36; minimumPixelSize: 16 }
        Item { id: stage; Layout.fillWidth: true; Layout.fillHeight: true }
        Divider {}
        HStack {
            Layout.fillHeight: false

            Stat { id: expected; textKey: "Awards.Expected"; valueSize: Theme.numberSize }
            Stat { id: finished; textKey: "Awards.Finished"; valueSize: Theme.numberSize }
            Stat { id: prize; textKey: "Standings.Prize"; valueSize: Theme.numberSize; horizontalAlignment: Text.AlignRight }
        }
    }
}
