import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "EventInfoScreen"; fields: ({ screenId: "Tab.Circuit", defaultHudStatus: TabSet.RaceViews }) }

    HStack {
        anchors.fill: parent

        NextRacePanel { id: panel; Layout.fillHeight: true }
        ChampionshipInfoPanel { id: rulesPanel; Layout.preferredWidth: 400; Layout.fillHeight: true }
    }
}
