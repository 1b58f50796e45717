import QtQuick
import QtQuick.Layouts
import Undercut

// An attribute as a bar over its fainter ceiling. An `editable` one keeps room for its buttons, and counts its plus
// steps beside them. A `tinted` one shows its number and a stripe in the colour of its rating.
HStack {
    id: root

    property bool editable: false
    property bool showsMinus: false
    property bool showsCeiling: true
    property bool showsBonus: true
    property bool tinted: false
    property int titleWidth: 132
    property int barHeight: 10
    property int valueSize: 18

    Layout.fillWidth: true
    spacing: Theme.smallGap

    Script {
        type: "ValueStepper"
        fields: ({ showPendingBonus: root.showsBonus, ceilingGauge: root.showsCeiling ? ceilingBar : null,
                   colourValueText: root.tinted, tintedGraphic: root.tinted ? tintedGraphic : null, tintAlpha: 0.8 })
    }

    Rectangle { id: tintedGraphic; visible: root.tinted; implicitWidth: 4; Layout.fillHeight: true; radius: 2 }

    Label { id: titleText; Layout.preferredWidth: root.titleWidth; font.pixelSize: root.valueSize > 18 ? Theme.textSize : Theme.smallSize }
    Item {
        Layout.fillWidth: true
        implicitWidth: 40
        implicitHeight: root.barHeight

        Bar { anchors.fill: parent }
        RatingBar { id: ceilingBar; anchors.fill: parent; trackColor: "transparent"; opacity: 0.25 }
        RatingBar { id: valueGauge; anchors.fill: parent; trackColor: "transparent" }
    }
    Item {
        visible: root.valueSize > 18
        implicitWidth: 28
        Strong { id: gainText; anchors.centerIn: parent; visible: false; color: Theme.positive; AppearAnimator {} }
    }
    Item {
        implicitWidth: 1.4 * root.valueSize + 16
        implicitHeight: root.valueSize + 6

        Icon { id: positiveBonusMarker; x: -6; anchors.verticalCenter: parent.verticalCenter; visible: false; name: "arrow_drop_up"; color: Theme.positive }
        Icon { id: negativeBonusMarker; x: -6; anchors.verticalCenter: parent.verticalCenter; visible: false; name: "arrow_drop_down"; color: Theme.negative }
        Title {
            id: valueText
            anchors.fill: parent
            horizontalAlignment: Text.AlignRight
            font.pixelSize: root.valueSize
            PulseAnimator { id: stepAnimator }
        }
    }
    HStack {
        Layout.fillWidth: false
        visible: root.showsCeiling
        spacing: 4
        Note { Layout.fillWidth: false; text: "/" }
        Note { id: ceilingText; Layout.preferredWidth: 20 }
    }
    Item {
        visible: root.editable
        implicitWidth: (root.showsMinus ? 2 * Theme.controlHeight + editControls.spacing : Theme.controlHeight) + stepCountBox.width + editControls.spacing
        implicitHeight: Theme.controlHeight

        Row {
            spacing: editControls.spacing

            // Outside the buttons, so that the count stays once they go with the last point to spend.
            Item {
                id: stepCountBox
                width: 36
                height: Theme.controlHeight
                Caption { id: stepCountText; anchors.centerIn: parent; visible: false; color: Theme.accent }
            }
            Row {
                id: editControls
                spacing: Theme.smallGap
                IconButton { id: minusButton; visible: root.showsMinus; icon: "remove" }
                IconButton { id: plusButton; icon: "add" }
                Icon { id: atLimitMarker; visible: false; size: Theme.controlHeight; scale: 0.5; name: "check" }
            }
        }
    }
}
