import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    component Figure: Label { Layout.preferredWidth: 84; horizontalAlignment: Text.AlignRight }
    component Heading: Caption { Layout.preferredWidth: 84; horizontalAlignment: Text.AlignRight }

    property bool hasResults: true // Set by the behaviour.

    Script { type: "StandingsScreen"; fields: ({ screenId: "RoundUp.Title", backGoesHome: true, steps: [winner, second, third] }) }
    EmptyState { visible: !root.hasResults; textKey: "RoundUp.Empty" }
    HStack {
        anchors.fill: parent
        visible: root.hasResults

        VStack {
            Layout.preferredWidth: 520
            Layout.fillWidth: false

            RaceEventPanel { id: eventPanel; Layout.fillHeight: true; padding: Theme.gap; spacing: 12; showsKeyParts: false }
            HStack {
                Layout.preferredHeight: 240
                Layout.fillHeight: false
                spacing: Theme.smallGap

                PodiumStep { id: second; place: 2; compact: true }
                PodiumStep { id: winner; place: 1; compact: true }
                PodiumStep { id: third; place: 3; compact: true }
            }
        }
        CardColumn {
            Layout.fillHeight: true
            padding: Theme.smallGap
            spacing: 2

            HStack {
                Layout.fillHeight: false

                TabBar {
                    Tab { id: lastRaceToggle; textKey: "Result.Title.Race"; checked: true }
                    Tab { id: driversToggle; textKey: "Tab.Drivers" }
                    Tab { id: teamsToggle; textKey: "Tab.Teams" }
                }
                FlatButton { id: leaderboardButton; textKey: "Menu.Leaderboards"; icon: "leaderboard" }
            }
            TableHeader {
                Layout.rightMargin: rows.barRoom
                implicitHeight: 22

                Spacer {}
                Heading { textKey: "Widget.Career.Wins" }
                Heading { textKey: "RoundUp.Scored" }
                Heading { textKey: "Widget.Career.Points"; visible: !lastRaceToggle.checked }
            }
            Script { id: autoScroll; type: "ScrollInputHandler"; fields: ({ scrollView: rows, area: rows }) }
            ItemList {
                id: rows
                spacing: 1
                row: TableRow {
                    property bool isEven

                    implicitHeight: Math.max(Theme.rowHeight, Math.floor((rows.height - 9) / 10))
                    color: isEven ? "#08ffffff" : "transparent"

                    Script { type: "StandingsRow" }
                    Title { id: positionText; Layout.preferredWidth: 28; font.pixelSize: 18; horizontalAlignment: Text.AlignRight }
                    StandingsSubject { id: subject }
                    Figure { id: winsText; color: Theme.quietText }
                    Figure { id: lastEventPointsText; font.weight: Font.DemiBold }
                    Figure { id: pointsText; font { pixelSize: 20; weight: Font.Bold } }
                }
            }
        }
    }
}
