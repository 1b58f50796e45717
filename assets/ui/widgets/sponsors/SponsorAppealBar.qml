import QtQuick
import Undercut

// The team's sponsor appeal, for the bottom bar.
HStack {
    Script { type: "SponsorAppealBar" }

    VStack {
        id: appealObject

        visible: false
        spacing: 6

        Caption { textKey: "Sponsors.Appeal" }
        PipBar { id: appealPips; showsWord: false; pipSize: Qt.size(18, 10) }
    }
}
