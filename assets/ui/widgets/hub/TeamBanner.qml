import QtQuick
import QtQuick.Layouts
import Undercut

// A team's name, standing and car, on a card in its colour. The children form a row along the bottom.
Card {
    default property alias content: footer.data
    property alias standingButton: standing

    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "TeamBanner" }

    CardTint { id: teamTint }
    VStack {
        anchors { fill: parent; margins: Theme.margin; topMargin: 20; bottomMargin: Theme.gap }
        spacing: Theme.smallGap

        HStack {
            TeamLogo { id: teamLogo; implicitWidth: 88; implicitHeight: 88 }
            VStack {
                spacing: 0
                HStack {
                    spacing: 6
                    ChampionshipIconImage { id: championshipIcon; implicitWidth: 20; implicitHeight: 20 }
                    Caption { id: raceCountText }
                }
                BigNumber { id: teamNameText; font.pixelSize: 40; minimumPixelSize: 16 }
                HStack {
                    id: managerPanel
                    spacing: 6
                    Label { Layout.fillWidth: false; textKey: "Hub.Principal"; color: Theme.quietText }
                    Label { id: managerNameText }
                }
            }
            ButtonBase {
                id: standing
                implicitWidth: 140
                implicitHeight: 92
                color: "transparent"
                disabledOpacity: 1
                VStack {
                    anchors { fill: parent; margins: 4 }
                    spacing: 0
                    BigNumber { id: positionText; font.pixelSize: 56; horizontalAlignment: Text.AlignRight }
                    Caption { textKey: "Hub.TeamStanding"; horizontalAlignment: Text.AlignRight }
                }
            }
        }
        TintedTextureImage { id: livery; Layout.fillWidth: true; Layout.fillHeight: true }
        HStack { id: footer; Layout.fillHeight: false; spacing: Theme.smallGap }
    }
}
