import QtQuick
import QtQuick.Layouts
import Undercut

// The screen of a title; `type` is its behaviour.
ScreenFrame {
    id: root

    property string type
    property string titleKey

    Script { type: root.type; fields: ({ screenId: root.titleKey, excludeFromHistory: true }) }

    Card {
        anchors.fill: parent

        CardTint { id: teamTint; strength: 0.4 }
        HStack {
            anchors { fill: parent; margins: 32 }
            spacing: 32

            VStack {
                AppearAnimator {}
                HStack {
                    Layout.fillHeight: false
                    spacing: Theme.margin

                    PortraitHolder { id: portrait; implicitWidth: 200; implicitHeight: 200 }
                    VStack {
                        spacing: 4

                        HStack {
                            spacing: Theme.smallGap

                            ChampionshipIconImage { id: championshipIcon; implicitWidth: 28; implicitHeight: 28 }
                            Caption { id: yearText }
                        }
                        Title { textKey: root.titleKey; color: Theme.accent; font.pixelSize: 28 }
                        BigNumber { id: winnerText; minimumPixelSize: 16 }
                        Title { id: teamNameText; color: Theme.quietText }
                    }
                }
                TintedTextureImage { id: teamTexture; Layout.fillWidth: true; Layout.fillHeight: true }
            }
            TrophyView { id: trophyView; Layout.preferredWidth: 380; Layout.fillHeight: true }
        }
    }
}
