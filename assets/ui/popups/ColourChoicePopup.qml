import QtQuick
import QtQuick.Layouts
import Undercut

// It keeps to the right and dims nothing, so that the car beside it shows each colour as it is.
Item {
    anchors.fill: parent

    Script { type: "ColourChoicePopup"; fields: ({ coversScreen: false }) }
    PanelAnimator { moved: sheet }
    Blocker {}

    CardColumn {
        id: sheet
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: Theme.barHeight + Theme.margin; rightMargin: Theme.margin }
        width: 600
        border.color: Theme.quietText

        Title { textKey: "TeamEditor.PickColour" }
        ItemStack {
            id: colourList
            columns: 7
            spacing: Theme.smallGap
            row: ToggleBase {
                id: swatch

                property color paint

                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "transparent"
                borderWidth: checked ? 3 : 0
                borderColor: Theme.text

                Rectangle { anchors { fill: parent; margins: swatch.checked ? 6 : 2 } radius: 8; color: swatch.paint; border.color: Theme.outline }
            }

            ToggleGroup {}
        }
        HStack {
            Spacer {}
            Button { id: cancelButton; textKey: "Common.Cancel" }
            PrimaryButton { id: confirmButton; textKey: "Common.Confirm" }
        }
    }
}
