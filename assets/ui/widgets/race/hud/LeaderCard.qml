import QtQuick
import QtQuick.Layouts
import Undercut

Column {
    id: card

    property bool settled: false  // A slim strip while the session runs, a full card for its winner.
    // Where the strip or the card stands, in the column's points; empty while neither is shown.
    readonly property rect shownRect: body.visible ? Qt.rect(x + body.x, y + body.y, body.width, body.height)
                                                   : Qt.rect(0, 0, 0, 0)

    width: parent.width

    Script { type: "LeaderCard" }

    GlassPanel {
        id: body

        anchors.horizontalCenter: parent.horizontalCenter
        // The strip widens for a long name and team, as far as the room below the header.
        readonly property real stripWidth: 4 * Theme.smallGap + portrait.width + nameText.implicitWidth + teamText.implicitWidth
        width: card.settled ? parent.width : Math.min(parent.width, Math.max(280, stripWidth))
        height: card.settled ? 168 : 48
        visible: false

        AppearAnimator {}
        CardTint { id: teamColourGraphic; strength: 0.5 }
        PortraitHolder {
            id: portrait

            x: card.settled ? Theme.gap : Theme.smallGap
            anchors.bottom: parent.bottom
            width: card.settled ? 156 : 44
            height: width
        }
        VStack {
            anchors { left: portrait.right; right: parent.right; leftMargin: card.settled ? Theme.margin : Theme.smallGap; rightMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
            spacing: card.settled ? 2 : 0

            Caption { id: titleText; color: Theme.accent; font.pixelSize: card.settled ? Theme.smallSize : Theme.captionSize }
            HStack {
                spacing: Theme.smallGap

                // The winner's name takes a second line where it needs one; in the strip it shrinks beside the team.
                BigNumber { id: nameText; Layout.maximumWidth: implicitWidth; wraps: card.settled; font.pixelSize: card.settled ? 40 : 16 }
                Label { id: teamText; Layout.fillWidth: false; Layout.alignment: Qt.AlignBottom; visible: !card.settled; color: Theme.quietText; font.pixelSize: 12 }
            }
            Label { text: teamText.text; visible: card.settled }
        }
    }
}
