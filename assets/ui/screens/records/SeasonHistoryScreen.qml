import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "SeasonHistoryScreen"; fields: ({ screenId: "Tab.Standings", defaultHudStatus: TabSet.Season, backGoesHome: true }) }

    HStack {
        anchors.fill: parent

        CardColumn {
            Layout.preferredWidth: 392
            Layout.fillHeight: true
            spacing: 12

            ChampionshipIconImage { id: championshipIcon; Layout.fillWidth: true; Layout.fillHeight: true; large: true }
            Caption { id: tierTitleText; horizontalAlignment: Text.AlignHCenter }
            Title { id: progressText; horizontalAlignment: Text.AlignHCenter }
            OptionSelector { id: championshipSelector }
            OptionSelector { id: yearSelector }
            HStack {
                Layout.fillHeight: false
                spacing: Theme.smallGap

                Button { id: rulesButton; Layout.fillWidth: true; textKey: "Tab.Rules"; icon: "gavel" }
                Button { id: actionButton; Layout.fillWidth: true; textKey: "Menu.Leaderboards"; icon: "leaderboard" }
            }
        }
        StandingsTeamList { id: standingsList; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
