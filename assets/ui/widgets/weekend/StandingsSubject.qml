import QtQuick
import QtQuick.Layouts
import Undercut

// The cell of a table's row that names a driver or a team.
HStack {
    Layout.fillWidth: true
    spacing: 12

    Script { type: "StandingsSubject" }
    Rectangle { id: teamColour; implicitWidth: 4; implicitHeight: 28; radius: 2 }
    TeamLogo { id: logo; implicitWidth: 36; implicitHeight: 36 }
    PortraitHolder { id: portrait; implicitWidth: 36; implicitHeight: 36; visible: false }
    VStack {
        spacing: 0
        Strong { id: nameText }
        Note { id: teamText; font.pixelSize: Theme.captionSize }
    }
}
