import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "ChampionshipComparisonScreen"; fields: ({ screenId: "Awards.Title", excludeFromHistory: true }) }

    VStack {
        anchors.fill: parent

        HStack {
            Layout.fillHeight: false

            Label { textKey: "Awards.Note"; color: Theme.quietText }
            OptionSelector { id: championshipSelector; Layout.preferredWidth: 400 }
        }
        HStack {
            AwardCard {
                id: driverAward
                titleKey: "Awards.Driver"
                markerKey: "Awards.Driver.Yours"

                PortraitHolder { id: portrait; anchors.fill: parent }
            }
            AwardCard {
                id: teamAward
                titleKey: "Awards.Team"
                markerKey: "Awards.Team.Yours"

                TeamLogo { id: teamLogo; anchors.horizontalCenter: parent.horizontalCenter; width: height; height: parent.height * 0.42 }
                TintedTextureImage { id: teamLivery; anchors { fill: parent; topMargin: teamLogo.height } }
            }
        }
    }
}
