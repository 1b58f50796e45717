import QtQuick
import QtQuick.Layouts
import Undercut

// A driver on a step of the podium. Its height is that of the winner's; `place` lowers it.
Item {
    id: root

    property int place: 1
    property bool compact
    property bool highlighted // The player's driver.
    readonly property color metal: ["#f2c544", "#c9d1e0", "#cf8f5a"][place - 1]

    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "PodiumStep" }
    PortraitHolder {
        id: portrait
        anchors { horizontalCenter: parent.horizontalCenter; bottom: step.top }
        width: Math.min(root.width, root.height - step.tallest)
        height: width
        showHelmet: !root.compact
    }
    Card {
        id: step

        readonly property int tallest: root.compact ? 128 : Math.max(290, root.height / 2)

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: tallest - (root.place - 1) * (root.compact ? 10 : 28)
        color: root.highlighted ? Theme.raised : Theme.card
        border { width: root.highlighted ? 2 : 1; color: root.highlighted ? Theme.accent : Theme.outline }

        CardTint { id: teamColour }
        VStack {
            anchors { fill: parent; margins: root.compact ? Theme.smallGap : Theme.gap }
            spacing: 2

            BigNumber { id: positionText; color: root.metal; font.pixelSize: root.compact ? Theme.titleSize : 40; horizontalAlignment: Text.AlignHCenter }
            Title { id: nameText; wraps: true; font.pixelSize: root.compact ? Theme.smallSize : Theme.titleSize; horizontalAlignment: Text.AlignHCenter }
            Note { id: teamText; font.pixelSize: root.compact ? Theme.captionSize : Theme.smallSize; horizontalAlignment: Text.AlignHCenter }
            TintedTextureImage { id: teamImage; Layout.fillWidth: true; Layout.fillHeight: true; implicitHeight: 0; opacity: root.compact ? 0 : 1 }
            Strong { id: pointsText; color: Theme.positive; font.pixelSize: root.compact ? Theme.smallSize : Theme.textSize; horizontalAlignment: Text.AlignHCenter }
            Note { id: standingText; Layout.maximumHeight: root.compact ? 0 : 24; opacity: root.compact ? 0 : 1; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
