import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    titleKey: "Development.Spend"
    cardWidth: 840

    Script { type: "ImprovementPointsPopup"; fields: ({ coversScreen: false }) }

    HStack {
        spacing: Theme.margin

        VStack {
            id: personCard
            Layout.fillWidth: false
            Layout.preferredWidth: 200
            spacing: Theme.smallGap

            Script { type: "PersonCard" }

            PortraitHolder { id: portrait; Layout.alignment: Qt.AlignHCenter; implicitWidth: 128; implicitHeight: 128 }
            Strong { id: nameText; horizontalAlignment: Text.AlignHCenter }
            DevelopmentRing {
                id: developmentGauge
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 112
                implicitHeight: 112
                BigNumber { id: pointsLeftText; anchors.centerIn: parent }
            }
            Caption { textKey: "Development.PointsLeft"; horizontalAlignment: Text.AlignHCenter }
        }
        Divider {}
        DriverStatStepper { id: attributes; editable: true; large: true; spacing: Theme.smallGap }
    }
    HStack {
        FlatButton { id: resetButton; textKey: "Development.Reset"; icon: "undo" }
        Spacer {}
        Button { id: cancelButton; textKey: "Common.Cancel" }
        PrimaryButton { id: confirmButton; textKey: "Common.Confirm" }
    }
}
