import QtQuick
import Undercut

Column {
    width: parent.width

    Script { type: "LeaderCard" }

    GlassPanel {
        id: body

        width: parent.width
        height: 168
        visible: false

        AppearAnimator {}
        CardTint { id: teamColourGraphic; strength: 0.5 }
        PortraitHolder { id: portrait; x: Theme.gap; anchors.bottom: parent.bottom; width: 156; height: 156 }
        VStack {
            anchors { left: portrait.right; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: 2

            Caption { id: titleText; color: Theme.accent; font.pixelSize: Theme.smallSize }
            BigNumber { id: nameText; font.pixelSize: 40 }
            Label { id: teamText }
        }
    }
}
