import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    readonly property int bottomRowHeight: 144 + (height - 720) / 5

    component RankCard: CardButton {
        id: card

        default property alias notices: texts.data
        property alias titleKey: heading.textKey
        property alias gauge: ring

        Layout.fillWidth: true
        Layout.fillHeight: true
        chevron: false

        HStack {
            anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.smallGap }
            spacing: 12
            RatingRing { id: ring; implicitWidth: 100; implicitHeight: 100 }
            VStack {
                id: texts
                spacing: 2
                Caption { textKey: "Hub.Ranking" }
                Title { id: heading }
            }
        }
    }

    Script {
        type: "TeamOverviewScreen"
        fields: ({
            screenId: "Hub.Title", defaultHudStatus: TabSet.Home, driverCards: [firstDriverCard, secondDriverCard],
            carRankGauge: carRankButton.gauge, driverRankGauge: driverRankButton.gauge, trackerRankGauge: staffRankButton.gauge
        })
    }

    HStack {
        anchors.fill: parent

        VStack {
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true

                CardTint { id: teamTint }
                VStack {
                    anchors { fill: parent; margins: Theme.margin; topMargin: 20; bottomMargin: Theme.gap }
                    spacing: Theme.smallGap

                    HStack {
                        TeamLogo { id: teamLogo; implicitWidth: 80; implicitHeight: 80 }
                        VStack {
                            spacing: 0
                            HStack {
                                spacing: 6
                                ChampionshipIconImage { id: championshipIcon; implicitWidth: 20; implicitHeight: 20 }
                                Caption { id: raceCountText }
                            }
                            BigNumber { id: teamNameText; font.pixelSize: 40; minimumPixelSize: 16 }
                            HStack {
                                spacing: 6
                                Label { Layout.fillWidth: false; textKey: "Hub.Principal"; color: Theme.quietText }
                                Label { id: managerNameText }
                            }
                        }
                        ButtonBase {
                            id: teamButton
                            implicitWidth: 140
                            implicitHeight: 92
                            color: "transparent"
                            VStack {
                                anchors { fill: parent; margins: 4 }
                                spacing: 0
                                BigNumber { id: teamPositionText; font.pixelSize: 56; horizontalAlignment: Text.AlignRight }
                                Caption { textKey: "Hub.TeamStanding"; horizontalAlignment: Text.AlignRight }
                            }
                        }
                    }
                    TintedTextureImage { id: livery; Layout.fillWidth: true; Layout.fillHeight: true }
                    HStack {
                        spacing: Theme.smallGap
                        HubShortcut { id: editTeamButton; icon: "palette"; textKey: "Hub.EditTeam" }
                        HubShortcut { id: editPrincipalButton; icon: "face"; textKey: "Hub.EditPrincipal" }
                        Spacer {}
                        YoungDriverButton {}
                        MidSeasonReviewButton { PulseAnimator { id: overviewAnimator } }
                    }
                }
            }
            HStack {
                Layout.fillHeight: false
                Layout.preferredHeight: root.bottomRowHeight
                RankCard { id: carRankButton; titleKey: "Tab.Cars" }
                RankCard { id: driverRankButton; titleKey: "Tab.Drivers"; TeamDriverBadges {} }
                RankCard { id: staffRankButton; titleKey: "Tab.Staff"; StaffRosterIndicator {} }
            }
        }

        VStack {
            id: inSeasonObject
            Layout.fillWidth: false
            Layout.preferredWidth: 440
            DriverStandingCard { id: firstDriverCard }
            DriverStandingCard { id: secondDriverCard }
            NextRaceCard { id: nextRaceCard; Layout.fillWidth: true; Layout.preferredHeight: root.bottomRowHeight }
        }
        CardColumn {
            id: offSeasonObject
            Layout.preferredWidth: 440
            Layout.fillHeight: true
            padding: Theme.gap
            visible: false
            Title { textKey: "Hub.Moves" }
            ItemList { id: marketMovesList; emptyKey: "Hub.NoMoves"; emptyIcon: "swap_horiz"; row: PersonLinkButton {} }
        }
    }
}
