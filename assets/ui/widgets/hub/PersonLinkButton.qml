import QtQuick
import QtQuick.Layouts
import Undercut

// One of the winter's changes of seat.
RowButton {
    implicitHeight: 68
    spacing: 12

    Script { type: "PersonLinkButton" }

    PortraitHolder { id: portrait; Layout.alignment: Qt.AlignBottom; implicitWidth: 56; implicitHeight: 60 }
    VStack {
        spacing: 0
        Strong { id: nameText }
        Label { id: teamText; font.pixelSize: Theme.smallSize }
        Note { id: stateText; font.pixelSize: Theme.captionSize }
    }
    TeamLogo { id: teamLogo; implicitWidth: 44; implicitHeight: 44 }
}
