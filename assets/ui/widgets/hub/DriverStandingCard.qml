import QtQuick
import QtQuick.Layouts
import Undercut

// A driver's place in the championship.
CardButton {
    id: root

    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "DriverStandingCard" }

    PortraitHolder {
        id: portrait
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.smallGap; bottomMargin: 1 }
        width: Math.min(200, root.height - Theme.smallGap)
        height: width
    }
    VStack {
        anchors { left: portrait.right; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: Theme.gap; rightMargin: 48 }
        spacing: 2
        Caption { id: seatText }
        // A long name takes a second line, and shrinks rather than take a third.
        Title { id: nameText; wraps: true; Layout.maximumHeight: Math.ceil(2.5 * font.pixelSize) }
        HStack {
            Layout.topMargin: 12
            spacing: 12
            BigNumber { id: positionText; Layout.fillWidth: false; Layout.alignment: Qt.AlignBaseline; font.pixelSize: 44 }
            Note { id: pointsText; Layout.alignment: Qt.AlignBaseline }
        }
    }
}
