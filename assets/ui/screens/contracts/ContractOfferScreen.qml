import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "ContractOfferScreen"; fields: ({ screenId: "Offer.Title", excludeFromHistory: true }) }

    component Term: VStack {
        property alias textKey: caption.textKey
        property alias hintKey: hint.textKey
        property alias hintLabel: hint
        property alias selector: selector

        Layout.preferredWidth: 1
        spacing: 6

        Caption { id: caption }
        OptionSelector { id: selector; implicitHeight: 52; label.font.pixelSize: 18 }
        Note { id: hint }
    }

    component Rival: PersonCard {
        Layout.fillHeight: true
        padding: Theme.gap
        spacing: Theme.smallGap
        nameSize: Theme.textSize
        nameWraps: true
        headerHeight: 80
        showsTeam: false
        showsMarkers: false
        moreFields: ({ wageText: wage.value, teamStatusText: role.value, attributesButton: attributesButton })

        HStack {
            spacing: Theme.smallGap
            Fact { id: role; textKey: "Person.Role" }
            Fact { id: wage; textKey: "Person.Wage" }
        }
        Button { id: attributesButton; Layout.fillWidth: true; textKey: "Driver.Attributes" }
    }

    HStack {
        anchors.fill: parent

        PersonCard {
            id: personCard
            Layout.preferredWidth: 320
            Layout.fillHeight: true
            stacked: true
            nameWraps: true
            contract: PersonCard.Driver
            moreFields: ({ attributesButton: attributesButton })

            Button { id: attributesButton; Layout.fillWidth: true; textKey: "Driver.Attributes" }
        }
        CardColumn {
            id: offerPanel
            Layout.fillHeight: true

            Script {
                type: "OfferSlider"
                fields: ({
                    wageSelector: wage.selector, feeSelector: fee.selector, statusSelector: role.selector, lengthSelector: length.selector,
                    lengthHintText: length.hintLabel,
                    evaluationBar: gauge.score, demandBar: gauge.demand
                })
            }

            HStack {
                Title { id: headingText }
                AttemptMarkers { id: attemptMarkers }
            }
            Spacer {}
            GridLayout {
                columns: 2
                columnSpacing: Theme.margin
                rowSpacing: Theme.margin

                Term { id: wage; textKey: "Person.Wage"; hintKey: "Offer.Hint.Wage" }
                Term { id: fee; textKey: "Person.Fee"; hintKey: "Offer.Hint.Fee" }
                Term { id: role; textKey: "Person.Role"; hintKey: "Offer.Hint.Role" }
                Term { id: length; textKey: "Person.Contract" }
            }
            Spacer {}
            Divider {}
            OfferGauge { id: gauge }
            Item {
                Layout.fillWidth: true
                implicitHeight: 48

                HStack {
                    id: busyObject
                    anchors.fill: parent
                    Icon { name: "hourglass_top"; size: 28; color: Theme.warning }
                    VStack {
                        spacing: 2
                        Strong { id: statusText }
                        Note { id: hintObject; textKey: "Offer.Considering.Hint" }
                    }
                }
                Paragraph { anchors.fill: parent; visible: !busyObject.visible; verticalAlignment: Text.AlignVCenter; fontSizeMode: Text.Fit; color: Theme.quietText; font.pixelSize: Theme.smallSize; textKey: "Offer.Help" }
            }
        }
        VStack {
            id: teamCards
            Layout.fillWidth: false
            Layout.preferredWidth: 288

            Rival { captionKey: "Offer.YourDriver" }
            Rival { captionKey: "Offer.YourDriver" }
        }
    }
}
