import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    component OfferCard: CardToggle {
        property alias terms: terms

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: 480
        repeatsOnDoubleClick: false // A double click chooses the offer, where its second click would take it back.

        SponsorPaymentRow { id: terms; anchors.fill: parent; tall: true }
    }

    Script {
        type: "SponsorsScreen"
        fields: ({
            screenId: "Tab.Sponsors", defaultHudStatus: TabSet.Business, backGoesHome: true,
            offerRows: [offer0.terms, offer1.terms, offer2.terms], offerToggles: [offer0, offer1, offer2]
        })
    }

    VStack {
        id: slotsView

        anchors.fill: parent

        HStack {
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true

                CardTint { id: teamTint }
                VStack {
                    anchors { fill: parent; margins: Theme.margin }

                    HStack {
                        Layout.fillHeight: false

                        VStack {
                            spacing: 0

                            Caption { textKey: "Sponsors.Partners" }
                            BigNumber { id: teamNameText; font.pixelSize: 40; minimumPixelSize: 16 }
                        }
                        SponsorSummaryWidget { id: summary }
                    }
                    TintedTextureImage { id: teamImage; Layout.fillWidth: true; Layout.fillHeight: true }
                }
            }
            Card {
                Layout.preferredWidth: 400
                Layout.fillHeight: true

                SponsorPaymentRow { id: paymentRow; anchors.fill: parent }
            }
        }
        HStack {
            id: slotPanels

            Layout.fillHeight: false
            Layout.preferredHeight: 168 + (root.height - 720) / 4

            ToggleGroup {}

            Repeater { model: 6; SponsorSlotPanel { objectName: "slot" + index; slot: index } }
        }
    }
    VStack {
        id: offersView

        anchors.fill: parent
        visible: false

        Label { textKey: "Sponsors.Choose"; color: Theme.quietText; horizontalAlignment: Text.AlignHCenter }
        HStack {
            Layout.alignment: Qt.AlignHCenter

            ToggleGroup { allowSwitchOff: true }

            OfferCard { id: offer0 }
            OfferCard { id: offer1 }
            OfferCard { id: offer2 }
        }
    }
}
