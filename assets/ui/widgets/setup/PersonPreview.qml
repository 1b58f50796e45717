import QtQuick
import QtQuick.Layouts
import Undercut

// The left half of a person's editor: their face, large, under their name.
Card {
    property alias captionKey: role.textKey
    property alias captionLabel: role
    property alias nameLabel: fullName
    property alias summaryLabel: summary
    property alias holder: face

    width: parent.width - 600 - Theme.gap
    height: parent.height

    CardTint { color: Theme.link }
    VStack {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: 2

        Caption { id: role }
        BigNumber { id: fullName; Layout.preferredHeight: 52; font.pixelSize: 40; minimumPixelSize: Theme.captionSize }
        Label { id: summary; Layout.preferredHeight: 20; color: Theme.quietText }
    }
    PortraitHolder { id: face; anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom; margins: 1 } }
}
