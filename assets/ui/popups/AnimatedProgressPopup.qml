import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    cardWidth: 640

    Script { type: "AnimatedProgressPopup"; fields: ({ coversScreen: false, scoreGauge: gauge.score, thresholdGauge: gauge.demand }) }

    HStack {
        id: personCard

        Script { type: "PersonCard" }

        PortraitHolder { id: portrait; implicitWidth: 112; implicitHeight: 112; showHelmet: false }
        VStack {
            spacing: 4
            Caption { id: nameText }
            BigNumber { id: statusText; font.pixelSize: Theme.numberSize }
        }
    }
    OfferGauge { id: gauge }
    VStack {
        id: outcomeGroup
        spacing: 4
        Behavior on opacity { enabled: outcomeGroup.opacity === 0; NumberAnimation { duration: Theme.slow } }
        Paragraph { id: outcomeText; font.weight: Font.DemiBold }
        Paragraph { id: messageText; color: Theme.quietText }
    }
    HStack {
        Layout.minimumHeight: Theme.controlHeight
        AttemptMarkers { id: attemptMarkers }
        Spacer {}
        PrimaryButton { id: continueButton; textKey: "Common.Continue" }
    }
}
