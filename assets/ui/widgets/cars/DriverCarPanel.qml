import QtQuick
import QtQuick.Layouts
import Undercut

// A car on the fitting screen; the whole card chooses it.
CardToggle {
    id: root

    property string titleKey

    Layout.fillWidth: true
    Layout.fillHeight: true
    disabledOpacity: 1
    repeatsOnDoubleClick: false // A double click chooses the car, where its second click would take the choice back.

    Script { type: "DriverCarPanel"; fields: ({ levelSumText: levelSum.value, conditionText: condition.value }) }

    VStack {
        anchors { fill: parent; margins: 20 }
        spacing: 12

        HStack {
            Layout.fillHeight: false
            spacing: 12

            PortraitHolder { id: portrait; implicitWidth: 76; implicitHeight: 76; showHelmet: false }
            VStack {
                spacing: 2

                Caption { textKey: root.titleKey }
                Title { id: nameText }
            }
            VStack {
                Layout.fillWidth: false
                spacing: 2

                RatingRing { id: rankGauge; Layout.alignment: Qt.AlignHCenter; implicitWidth: 64; implicitHeight: 64 }
                Caption { textKey: "Cars.Rank"; horizontalAlignment: Text.AlignHCenter }
            }
        }
        TintedTextureImage { id: carImage; Layout.fillWidth: true; Layout.fillHeight: true; implicitHeight: 40 }
        HStack {
            Layout.fillHeight: false

            Fact { id: levelSum; textKey: "Cars.TotalLevel"; valueSize: 18 }
            Fact { id: condition; textKey: "Cars.Condition"; valueSize: 18 }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 120
            radius: Theme.controlRadius
            color: "#30000000"

            VStack {
                anchors { fill: parent; margins: 12; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: 0

                HStack {
                    spacing: Theme.smallGap

                    PartIcon { id: sign; implicitWidth: 20; implicitHeight: 20 }
                    Strong { id: partName }
                }
                CarPartSlotView {
                    id: slotView

                    valueSize: 28
                    moreFields: ({ typeIcon: sign, typeNameText: partName, levelDifferenceText: levelChange, conditionDifferenceText: conditionChange })
                }
                HStack {
                    Strong { id: levelChange; Layout.preferredWidth: slotView.levelWidth }
                    Strong { id: conditionChange }
                }
            }
        }
        CarPartComparison { id: comparison; Layout.fillHeight: false }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.controlHeight
            visible: root.interactable
            radius: Theme.controlRadius
            color: root.checked ? "transparent" : Theme.lightRow

            ControlFace {
                icon: root.checked ? "check_circle" : "build"
                label.textKey: root.checked ? "Fitting.Chosen" : "Fitting.Choose"
                color: root.checked ? Theme.accent : Theme.darkText
            }
        }
    }
}
