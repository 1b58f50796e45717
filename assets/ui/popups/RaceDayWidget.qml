import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 720
    padding: 0

    Script {
        type: "RaceDayWidget"
        fields: ({ coversScreen: false, gauges: [tyreGauge, fuelGauge, conditionGauge], actLabel: actButton.label, lapsLeftText: lapsLeft.value })
    }

    HStack {
        spacing: 0

        Item {
            Layout.preferredWidth: 224
            Layout.fillHeight: true
            Layout.minimumHeight: 320

            CardTint { id: teamTint; strength: 0.45; rotation: 180 }
            BigNumber { id: positionText; x: Theme.margin; y: Theme.gap; width: 184; font.pixelSize: 40 }
            Strong { id: driverNameText; x: Theme.margin; y: 66; width: 184; font.pixelSize: 18 }
            Note { id: lapTitleText; x: Theme.margin; y: 92; width: 184 }
            PortraitHolder { id: portrait; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 200; height: 200 }
        }
        VStack {
            Layout.margins: Theme.margin
            Layout.fillHeight: true
            spacing: 12

            HStack {
                spacing: Theme.smallGap

                Icon { id: typeIcon; color: Theme.accent }
                Caption { id: headingText; color: Theme.accent; font.pixelSize: Theme.smallSize }
            }
            Paragraph { id: messageText; font { pixelSize: Theme.titleSize; weight: Font.Bold } }
            Paragraph { id: adviceText; color: Theme.quietText; font.pixelSize: 15 }
            HStack {
                id: optionsGroup

                Layout.topMargin: 4
                spacing: Theme.margin

                DrivingStyleArrowPanel { id: tyreGauge }
                FuelGauge { id: fuelGauge }
                CarConditionLabel { id: conditionGauge }
                Stat { id: lapsLeft; Layout.alignment: Qt.AlignTop; textKey: "Race.Call.LapsLeft"; valueSize: 40; horizontalAlignment: Text.AlignHCenter }
            }
            Spacer {}
            HStack {
                Spacer {}
                Button { id: okButton; textKey: "Race.Radio.CarryOn" }
                PrimaryButton { id: actButton }
            }
        }
    }
}
