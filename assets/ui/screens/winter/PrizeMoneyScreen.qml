import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    bottomInset: Theme.margin

    Script {
        type: "PrizeMoneyScreen"
        fields: ({ screenId: "Prize.Title", excludeFromHistory: true, prizeText: prize.value, balanceText: balance.value, projectedText: projected.value })
    }

    VStack {
        anchors.fill: parent

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CardTint { id: teamTint }
            VStack {
                anchors { fill: parent; margins: 32 }

                HStack {
                    Layout.fillHeight: false

                    ChampionshipIconImage { id: championshipIcon; implicitWidth: 88; implicitHeight: 88 }
                    VStack {
                        spacing: 0

                        Caption { id: championshipText }
                        BigNumber { id: teamText; font.pixelSize: 40; minimumPixelSize: 16 }
                        Label { id: playerText; color: Theme.quietText }
                    }
                    VStack {
                        Layout.fillWidth: false
                        Layout.preferredWidth: 220
                        spacing: 0

                        BigNumber { id: positionText; font.pixelSize: 56; horizontalAlignment: Text.AlignRight }
                        Caption { textKey: "Prize.Position"; horizontalAlignment: Text.AlignRight }
                    }
                }
                TintedTextureImage { id: teamTexture; Layout.fillWidth: true; Layout.fillHeight: true }
            }
        }
        HStack {
            Layout.fillHeight: false

            MoneyTile { id: prize; textKey: "Prize.Title"; color: Theme.raised; padding: Theme.margin; valueSize: 44; PulseAnimator { id: prizeAnimator; strength: 0.05 } }
            MoneyTile { id: balance; textKey: "Hud.Balance"; color: Theme.card; padding: Theme.margin; valueSize: 44; PulseAnimator { id: balanceAnimator; strength: 0.05 } }
            MoneyTile { id: projected; textKey: "Prize.PerRace"; color: Theme.card; padding: Theme.margin; valueSize: 44 }
        }
    }
}
