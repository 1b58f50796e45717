import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Outcome: CardColumn {
        property alias textKey: caption.textKey
        property alias delta: delta
        property alias verdict: verdict

        Layout.fillHeight: true
        spacing: 4

        Spacer {}
        Caption { id: caption }
        BigNumber { id: delta; font.pixelSize: 56 }
        Paragraph { id: verdict; color: Theme.quietText }
        Spacer {}
    }

    Script {
        type: "DesignResultScreen"
        fields: ({
            screenId: "Design.Result.Title", excludeFromHistory: true,
            levelDeltaText: level.delta, levelVerdictText: level.verdict,
            conditionDeltaText: condition.delta, conditionVerdictText: condition.verdict
        })
    }

    HStack {
        anchors.fill: parent

        CardColumn {
            Layout.fillHeight: true
            spacing: 0

            Caption { id: purpose }
            BigNumber { id: partName }
            PartPicture { id: picture; Layout.fillWidth: true; Layout.fillHeight: true; AppearAnimator {} }
            CarPartSlotView { id: partView; valueSize: Theme.heroSize; moreFields: ({ typePicture: picture, typeNameText: partName, purposeText: purpose }) }
        }
        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 400

            Outcome { id: level; textKey: "Design.Result.Level" }
            Outcome { id: condition; textKey: "Design.Result.Condition" }
        }
    }
}
