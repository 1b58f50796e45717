import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "RaceResultScreen"; fields: ({ screenId: "Podium.Title", steps: [winner, second, third] }) }
    HStack {
        anchors.fill: parent
        spacing: Theme.margin

        CardColumn {
            Layout.preferredWidth: 400
            Layout.fillHeight: true
            spacing: 4

            Caption { id: raceText }
            Paragraph { id: titleText; font { pixelSize: Theme.numberSize; weight: Font.ExtraBold } lineHeight: 1 }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                // Any taller and the handles would be cut off.
                TrophyView { id: trophyView; anchors.centerIn: parent; width: parent.width; height: Math.min(parent.height, 1.3 * width) }
            }
        }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            PodiumStep { id: second; place: 2; AppearAnimator { seconds: 0.3 } }
            PodiumStep { id: winner; place: 1; AppearAnimator { seconds: 0.3; from: Qt.point(0, 48) } }
            PodiumStep { id: third; place: 3; AppearAnimator { seconds: 0.3 } }
        }
    }
}
