import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "SessionStandingsScreen"; fields: ({ screenId: "Tab.Standings" }) }
    HStack {
        anchors.fill: parent

        RaceEventPanel { id: eventPanel; Layout.preferredWidth: 400; Layout.fillHeight: true }
        StandingsTeamList { id: standings; Layout.fillHeight: true }
    }
}
