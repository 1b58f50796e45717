import QtQuick
import QtQuick.Layouts
import Undercut

// A card with the standings of teams and of drivers; from 600 wide. Ten rows fit a screen's height.
CardColumn {
    id: root

    component Figure: Label { Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }
    component Heading: Caption { Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }

    property bool showsPrizes // Set by the behaviour.

    padding: Theme.smallGap
    spacing: 2

    Script { type: "StandingsTeamList"; fields: ({ scrollView: rows }) }
    TabBar {
        Tab { id: teamsToggle; textKey: "Tab.Teams"; checked: true }
        Tab { id: driversToggle; textKey: "Tab.Drivers" }
    }
    TableHeader {
        Layout.rightMargin: rows.barRoom
        implicitHeight: 22

        Spacer {}
        Heading { textKey: "Standings.Prize"; Layout.preferredWidth: 112; visible: root.showsPrizes }
        Heading { textKey: "Widget.Career.Wins" }
        Heading { textKey: "Widget.Career.Podiums" }
        Heading { textKey: "Widget.Career.Points" }
    }
    ItemList {
        id: rows
        spacing: 1
        emptyKey: "Standings.Empty"
        row: RowButton {
            implicitHeight: Math.max(Theme.rowHeight, Math.floor((rows.height - 9) / 10))

            Script { type: "StandingsListRow" }
            Title { id: positionText; Layout.preferredWidth: 28; font.pixelSize: 18; horizontalAlignment: Text.AlignRight }
            StandingsSubject { id: subject }
            Figure { id: prizeText; Layout.preferredWidth: 112; color: Theme.quietText; visible: root.showsPrizes }
            Figure { id: winsText; color: Theme.quietText }
            Figure { id: podiumsText; color: Theme.quietText }
            Figure { id: pointsText; font { pixelSize: 20; weight: Font.Bold } }
        }
    }
}
