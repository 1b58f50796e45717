import QtQuick
import QtQuick.Layouts
import Undercut

EditorPanel {
    component Paint: ButtonBase {
        id: pot

        property color paint
        property alias textKey: use.textKey

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        Rectangle { anchors { fill: parent; margins: 6; bottomMargin: 32 } radius: 6; color: pot.paint; border.color: Theme.outline }
        Icon { anchors { right: parent.right; bottom: parent.bottom; margins: 8 } name: "edit"; size: 16 }
        Note { id: use; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; rightMargin: 28 } color: Theme.text }
    }

    Script { type: "TeamColourEditor" }

    FormField {
        textKey: "TeamEditor.Pattern"

        Rectangle {
            id: patternStepper
            Layout.fillWidth: true
            implicitHeight: Theme.controlHeight
            radius: Theme.controlRadius
            color: Theme.bar

            Script { type: "CountStepper" }
            IconButton { id: minusButton; icon: "chevron_left" }
            IconButton { id: plusButton; anchors.right: parent.right; icon: "chevron_right" }
            Strong { id: patternText; anchors.centerIn: parent }
        }
    }
    FormField {
        Layout.fillHeight: true
        Layout.preferredHeight: 140
        textKey: "TeamEditor.Colours"

        HStack {
            id: slotButtons
            spacing: Theme.smallGap

            Paint { id: bodyPaint; textKey: "TeamEditor.Colour.Body" }
            Paint { id: patternPaint; textKey: "TeamEditor.Colour.Pattern" }
            Paint { id: accentPaint; textKey: "TeamEditor.Colour.Accents" }
            Paint { id: wingPaint; textKey: "TeamEditor.Colour.Wings" }
        }
    }
    FormField {
        Layout.fillHeight: true
        Layout.preferredHeight: 180
        textKey: "TeamEditor.Schemes"

        ItemStack {
            id: schemeList
            columns: 3
            spacing: Theme.smallGap
            row: CardToggle {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Script { type: "ColourSchemeToggle" }
                HStack {
                    id: swatches
                    anchors { fill: parent; margins: 10; bottomMargin: 32 }
                    spacing: 3

                    Repeater {
                        model: 3
                        Rectangle { objectName: "swatch"; Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 3 - index; radius: 4 }
                    }
                }
                Note { id: nameText; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10; bottomMargin: 8 } }
            }

            ToggleGroup {}
        }
    }
    HStack {
        Button { id: randomButton; Layout.fillWidth: true; icon: "casino"; textKey: "TeamEditor.Random" }
        Button { id: resetButton; Layout.fillWidth: true; icon: "restart_alt"; textKey: "TeamEditor.Reset" }
    }
}
