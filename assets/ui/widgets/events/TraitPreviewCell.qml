import QtQuick
import QtQuick.Layouts
import Undercut

// A trait that a driver would gain.
PreviewCell {
    id: root

    Script { type: "TraitPreviewCell"; fields: ({ captionText: root.caption }) }

    HStack {
        spacing: 12
        Picture {
            id: iconImage
            Layout.fillHeight: true
            Layout.preferredWidth: root.width > 300 ? 96 : 56
            TraitPopupTimer { id: details }
        }
        VStack {
            spacing: 4
            Title { id: nameText }
            VStack {
                id: lineTexts
                spacing: 2
                Repeater { model: 3; Paragraph { font.pixelSize: Theme.smallSize; lineHeight: 1 } }
            }
        }
    }
}
