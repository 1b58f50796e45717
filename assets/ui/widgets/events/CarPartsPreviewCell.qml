import QtQuick
import QtQuick.Layouts
import Undercut

// An effect on the parts of both cars.
PreviewCell {
    id: root

    Script {
        type: "CarPartsPreviewCell"
        fields: ({
            captionText: root.caption, labelTexts: [firstLabel, secondLabel],
            valueTexts: [first.value, second.value], changeTexts: [first.change, second.change]
        })
    }

    Spacer {}
    GridLayout {
        columns: root.width > 300 ? 2 : 1
        rowSpacing: 0
        VStack { spacing: 0; Layout.preferredWidth: 1; Note { id: firstLabel } PreviewFigure { id: first } }
        VStack { spacing: 0; Layout.preferredWidth: 1; Note { id: secondLabel } PreviewFigure { id: second } }
    }
    Spacer {}
}
