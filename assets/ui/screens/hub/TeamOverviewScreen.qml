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
        readonly property real textHeight: texts.implicitHeight
        // The tallest text of the row: each card's text starts as far down as that one's, so the titles stay level.
        property real levelHeight: textHeight

        Layout.fillWidth: true
        Layout.fillHeight: true
        chevron: false

        HStack {
            anchors { fill: parent; margins: Theme.gap; rightMargin: Theme.smallGap }
            spacing: 12
            RatingRing { id: ring; implicitWidth: 100; implicitHeight: 100 }
            VStack {
                id: texts
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: Math.max(0, Math.ceil((parent.height - card.levelHeight) / 2))
                spacing: 2
                Caption { textKey: "Hub.Ranking" }
                Title { id: heading }
                Note { textKey: "Hub.InSeries" }
            }
        }
    }

    Script {
        type: "TeamOverviewScreen"
        fields: ({
            screenId: "Hub.Title", defaultHudStatus: TabSet.Home,
            teamButton: banner.standingButton, driverCards: [firstDriverCard, secondDriverCard],
            carRankGauge: carRankButton.gauge, driverRankGauge: driverRankButton.gauge, trackerRankGauge: staffRankButton.gauge
        })
    }

    HStack {
        anchors.fill: parent

        VStack {
            TeamBanner {
                id: banner
                HubShortcut { id: editTeamButton; icon: "palette"; textKey: "Hub.EditTeam" }
                HubShortcut { id: editPrincipalButton; icon: "face"; textKey: "Hub.EditPrincipal" }
                Spacer {}
                YoungDriverButton { id: prospectsButton }
                MidSeasonReviewButton { PulseAnimator { id: overviewAnimator } }
            }
            HStack {
                id: rankCards

                readonly property real textHeight: Math.max(carRankButton.textHeight, driverRankButton.textHeight, staffRankButton.textHeight)

                Layout.fillHeight: false
                Layout.preferredHeight: root.bottomRowHeight
                RankCard { id: carRankButton; titleKey: "Tab.Cars"; levelHeight: rankCards.textHeight }
                RankCard { id: driverRankButton; titleKey: "Tab.Drivers"; levelHeight: rankCards.textHeight; TeamDriverBadges {} }
                RankCard { id: staffRankButton; titleKey: "Tab.Staff"; levelHeight: rankCards.textHeight; StaffRosterIndicator {} }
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
