import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Choice: CardToggle {
        id: card

        property bool locked // Set by the behaviour.

        Layout.fillWidth: true
        Layout.fillHeight: true
        disabledOpacity: locked ? 0.55 : 1

        Script { type: "ChampionshipChoice" }
        PulseAnimator { id: highlight; strength: 0.05 }
        VStack {
            anchors { fill: parent; margins: Theme.margin }

            ChampionshipBadge { id: badge; Layout.fillHeight: true }
            TintedTextureImage { id: carImage; Layout.fillWidth: true; implicitHeight: 92 }
            Paragraph {
                id: descriptionText
                Layout.preferredHeight: 60
                color: Theme.quietText
                font.pixelSize: Theme.smallSize
                fontSizeMode: Text.Fit
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Divider {}
            HStack {
                Layout.fillHeight: false
                spacing: Theme.smallGap

                Icon {
                    name: card.locked ? "lock" : card.checked ? "radio_button_checked" : "radio_button_unchecked"
                    color: card.checked ? Theme.accent : Theme.quietText
                }
                Strong { id: statusText }
            }
        }
    }

    Script { type: "NewGameScreen"; fields: ({ screenId: "NewGame.Title", choices: [topTier, middleTier, lowestTier] }) }
    HStack {
        anchors.fill: parent

        ToggleGroup {}
        Choice { id: lowestTier }
        Choice { id: middleTier }
        Choice { id: topTier }
    }
}
