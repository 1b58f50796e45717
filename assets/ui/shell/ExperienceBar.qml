import QtQuick
import QtQuick.Layouts
import Undercut

// The player's level, shown for a moment after every gain of experience, just above the bottom bar so that its tabs
// stay in sight.
Card {
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - Theme.barHeight - height - Theme.smallGap : 0
    z: Layer.Banner
    width: 440
    height: 56
    color: Theme.raised

    Script { type: "ExperienceBar" }
    PanelAnimator { id: animator }

    HStack {
        anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.gap }
        spacing: 12
        Rectangle {
            id: badgeTint
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            PulseAnimator { id: levelUpAnimator; strength: 0.5 }
            Title { id: levelText; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter }
        }
        VStack {
            spacing: 6
            HStack {
                Caption { textKey: "Hud.Experience" }
                Strong { id: progressText; Layout.fillWidth: false; font.pixelSize: Theme.smallSize }
            }
            Bar { id: progressBar; trackColor: Theme.background }
        }
    }
}
