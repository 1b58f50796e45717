import QtQuick
import Undercut

Column {
    id: card

    property bool settled: false  // A slim strip while the session runs, a full card for its winner.

    width: parent.width

    Script { type: "LeaderCard" }

    GlassPanel {
        id: body

        anchors.horizontalCenter: parent.horizontalCenter
        width: card.settled ? parent.width : 280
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
            Row {
                spacing: Theme.smallGap

                BigNumber { id: nameText; font.pixelSize: card.settled ? 40 : 16 }
                Label { id: teamText; y: 3; visible: !card.settled; color: Theme.quietText; font.pixelSize: 12 }
            }
            Label { text: teamText.text; visible: card.settled }
        }
    }
}
