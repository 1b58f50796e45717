import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script {
        type: "TeamDetailScreen"
        fields: ({ screenId: "Tab.Teams", defaultHudStatus: TabSet.Season, driverCards: [firstDriverCard, secondDriverCard] })
    }

    HStack {
        anchors.fill: parent

        TeamBanner {
            id: banner
            standingButton.interactable: false
            OptionSelector { id: teamSelector; Layout.preferredWidth: 260; wrap: true }
            Spacer {}
            HubShortcut { id: secondButton; icon: "emoji_events"; textKey: "Tab.Standings" }
            HubShortcut { id: actionButton; icon: "palette"; textKey: "Hub.EditTeam" }
        }
        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 440
            DriverStandingCard { id: firstDriverCard }
            DriverStandingCard { id: secondDriverCard }
            CardColumn {
                Layout.preferredHeight: 144
                padding: Theme.gap
                spacing: Theme.smallGap
                Caption { textKey: "TeamDetail.Titles" }
                HStack {
                    id: titleCounts
                    spacing: Theme.smallGap
                    Repeater { model: 3; ChampionshipTierLabel {} }
                }
            }
        }
    }
}
