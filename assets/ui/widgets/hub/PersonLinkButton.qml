import QtQuick
import QtQuick.Layouts
import Undercut

// One of the winter's changes of seat.
RowButton {
    // Long names take more lines, and the row grows for them.
    implicitHeight: Math.max(68, texts.implicitHeight + 12)
    spacing: 12

    Script { type: "PersonLinkButton" }

    PortraitHolder { id: portrait; Layout.alignment: Qt.AlignBottom; implicitWidth: 56; implicitHeight: 60 }
    VStack {
        id: texts
        spacing: 0
        Strong { id: nameText; wraps: true }
        Label { id: teamText; wraps: true; font.pixelSize: Theme.smallSize }
        Note { id: stateText; wraps: true; font.pixelSize: Theme.captionSize }
    }
    TeamLogo { id: teamLogo; implicitWidth: 44; implicitHeight: 44 }
}
