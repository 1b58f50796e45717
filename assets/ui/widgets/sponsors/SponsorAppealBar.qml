import QtQuick
import QtQuick.Layouts
import Undercut

// The team's sponsor appeal, for the top bar.
HStack {
    Layout.fillWidth: false

    Script { type: "SponsorAppealBar" }

    VStack {
        id: appealObject

        visible: false
        spacing: 6

        Caption { textKey: "Sponsors.Appeal" }
        PipBar { id: appealPips; showsWord: false; pipSize: Qt.size(18, 10) }
    }
}
