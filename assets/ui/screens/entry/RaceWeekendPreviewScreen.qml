import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Target: CardToggle {
        id: card

        property alias offer: offer

        Layout.fillWidth: true
        Layout.fillHeight: true
        disabledOpacity: 0.6

        HStack {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.margin }

            Icon {
                name: card.checked ? "radio_button_checked" : "radio_button_unchecked"
                color: card.checked ? Theme.accent : Theme.quietText
                visible: card.interactable
            }
            SponsorOfferRow { id: offer; Layout.fillWidth: true }
        }
    }

    Script {
        type: "RaceWeekendPreviewScreen"
        fields: ({
            screenId: "Preview.Title",
            backGoesHome: true,
            targetToggles: [firstTarget, secondTarget, thirdTarget],
            targetRows: [firstTarget.offer, secondTarget.offer, thirdTarget.offer],
            targetsNote: targetsNote,
            projectedText: projected.value
        })
    }
    HStack {
        anchors.fill: parent

        RaceEventPanel { id: eventPanel; Layout.fillHeight: true; titleSize: 40 }
        VStack {
            Layout.preferredWidth: 592
            Layout.fillWidth: false
            spacing: Theme.smallGap

            ToggleGroup {}
            Title { id: targetsTitle; textKey: "Preview.Targets" }
            Paragraph { id: targetsNote; textKey: "Preview.Targets.Note"; color: Theme.quietText; font.pixelSize: Theme.smallSize }
            Target { id: firstTarget }
            Target { id: secondTarget }
            Target { id: thirdTarget }
            CardColumn {
                Layout.topMargin: Theme.smallGap
                padding: Theme.gap

                HStack {
                    VStack {
                        spacing: 0
                        Stat { id: projected; textKey: "Preview.Projected"; valueSize: Theme.numberSize }
                        Note { id: targetChosenObject; textKey: "Preview.Projected.Note" }
                    }
                    VStack {
                        Layout.preferredWidth: 184
                        Layout.fillWidth: false
                        spacing: Theme.smallGap

                        Button { id: carsButton; Layout.fillWidth: true; textKey: "Preview.CheckCars"; icon: "build" }
                        Button { id: sponsorsButton; Layout.fillWidth: true; textKey: "Tab.Sponsors"; icon: "handshake" }
                    }
                }
            }
        }
    }
}
