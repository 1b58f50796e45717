import QtQuick
import QtQuick.Layouts
import Undercut

// A sponsor above its terms. `tall` puts the logo large above the name.
Item {
    id: root

    property bool tall

    component Term: HStack {
        property alias textKey: caption.textKey
        property alias sign: glyph.name
        property alias value: amount

        Layout.fillHeight: false
        spacing: Theme.smallGap

        Icon { id: glyph; size: 20 }
        Note { id: caption }
        Title { id: amount; Layout.fillWidth: false; font.pixelSize: 18 }
    }

    Script {
        type: "SponsorPaymentRow"
        fields: ({ upfrontText: upfront.value, perRaceText: perRace.value, targetText: target.value, resultBonusText: resultBonus.value })
    }

    VStack {
        id: termsObject

        anchors { fill: parent; margins: Theme.margin }
        spacing: root.tall ? 12 : 10

        GridLayout {
            id: dealView

            columns: root.tall ? 1 : 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Script { type: "SponsorDealView" }

            SponsorLogo { id: logo; Layout.fillWidth: root.tall; Layout.fillHeight: true; implicitWidth: 152 }
            VStack {
                Layout.fillHeight: false
                spacing: 2

                Caption { id: categoryText }
                Title { id: nameText }
                Label { id: remainingText; color: Theme.quietText }
            }
        }
        Divider {}
        Term { id: upfront; textKey: "Sponsors.Upfront"; sign: "payments" }
        Term { id: perRace; textKey: "Sponsors.PerRace"; sign: "event_repeat" }
        Term { id: resultBonus; textKey: "Sponsors.ResultBonus"; sign: "emoji_events" }
        Term { id: target; textKey: "Sponsors.Target"; sign: "flag" }
        HStack {
            Layout.fillHeight: false
            spacing: Theme.smallGap

            Icon { name: "star"; size: 20 }
            Note { textKey: "Sponsors.AppealNeeded" }
            PipBar { id: appealPips; Layout.fillWidth: false; showsWord: false }
        }
    }
    EmptyState { id: emptyObject; visible: false; icon: "handshake"; textKey: "Sponsors.None" }
}
