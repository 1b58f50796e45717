import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component SlotCard: CardButton {
        id: card

        property alias view: view
        property alias rankBadge: rankBadge
        property int partType

        Layout.fillWidth: true
        Layout.fillHeight: true
        chevron: false

        Script { type: "SpecPartNotice" }
        PulseAnimator { id: pulse; strength: 0.08 }
        PartRankBadge {
            id: rankBadge

            partType: card.partType
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; leftMargin: 4; topMargin: 12; bottomMargin: 12 }
        }

        VStack {
            anchors { fill: parent; margins: Theme.gap; topMargin: 12; bottomMargin: 12 }
            spacing: 4

            HStack {
                PartPicture { id: picture; Layout.preferredWidth: 120; Layout.fillHeight: true; implicitHeight: 40 }
                VStack {
                    spacing: 2

                    Caption { id: purpose }
                    Title { id: partName }
                    Badge { id: standard; textKey: "Part.Standard"; color: Theme.raised }
                    HStack {
                        visible: card.interactable
                        spacing: 4

                        Icon { name: "swap_horiz"; size: 20; color: Theme.link }
                        Note { textKey: "Fitting.Swap"; color: Theme.link }
                    }
                }
            }
            CarPartSlotView {
                id: view

                valueSize: 28
                moreFields: ({ typePicture: picture, typeNameText: partName, purposeText: purpose, specObject: standard, highlightAnimator: pulse })
            }
        }
    }

    Script {
        type: "CarSlotsScreen"
        fields: ({
            screenId: "Cars.SlotsTitle", defaultHudStatus: TabSet.Cars,
            slotViews: [part0.view, part1.view, part2.view, part3.view, part4.view, part5.view],
            slotButtons: [part0, part1, part2, part3, part4, part5],
            rankBadges: [part0.rankBadge, part1.rankBadge, part2.rankBadge, part3.rankBadge, part4.rankBadge, part5.rankBadge]
        })
    }

    HStack {
        anchors.fill: parent

        Card {
            id: ratingPanel

            Layout.preferredWidth: 440
            Layout.fillHeight: true

            Script { type: "DriverCarSummaryPanel"; fields: ({ levelSumText: levelSum.value, conditionText: condition.value }) }
            Script { type: "DriverRatingPanel"; fields: ({ carSummary: ratingPanel }) }

            VStack {
                anchors { fill: parent; margins: Theme.margin }
                spacing: 12

                BigNumber { id: nameText; font.pixelSize: Theme.numberSize }
                HStack {
                    Layout.fillHeight: false
                    spacing: Theme.smallGap

                    Note { Layout.fillWidth: false; textKey: "Cars.Verdict" }
                    GradeBadge { id: ratingLabel }
                }
                TintedTextureImage { id: carImage; Layout.fillWidth: true; Layout.fillHeight: true; implicitHeight: 60 }
                PositionBar { id: rankGauge; Layout.fillHeight: false; textKey: "Cars.Rank"; nameWidth: 104 }
                HStack {
                    Layout.fillHeight: false

                    Fact { id: levelSum; textKey: "Cars.TotalLevel"; valueSize: 28 }
                    Fact { id: condition; textKey: "Part.Condition"; valueSize: 28 }
                }
                Divider {}
                CarStatTotalLabel { id: statTotals; PulseAnimator { id: animator; strength: 0.08 } }
                Button { id: detailButton; Layout.fillWidth: true; icon: "bolt"; textKey: "Cars.Chassis" }
            }
        }
        GridLayout {
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            SlotCard { id: part1; partType: PartType.Engine }
            SlotCard { id: part3; partType: PartType.Gearbox }
            SlotCard { id: part0; partType: PartType.Brakes }
            SlotCard { id: part2; partType: PartType.Suspension }
            SlotCard { id: part5; partType: PartType.FrontWing }
            SlotCard { id: part4; partType: PartType.RearWing }
        }
    }
}
