import QtQuick
import Undercut

// A person from the chest up, standing on the item's bottom edge. A small one closes in on the face.
Item {
    id: root

    property bool closeUp: height < 72
    property bool showHelmet: !closeUp

    implicitWidth: 160
    implicitHeight: 160
    clip: closeUp

    Script { type: "PortraitHolder" }

    Item {
        readonly property real side: Math.round(Math.min(root.width, root.height) * (root.closeUp ? 1.4 : 1))

        x: Math.round((root.width - side) / 2)
        y: Math.round(root.height - side * (root.closeUp ? 0.76 : 1))
        width: side
        height: side

        Picture { id: backHair; anchors.fill: parent }
        Picture { id: head; anchors.fill: parent }
        Picture { id: kitBase; anchors.fill: parent }
        Picture { id: kitDetail; anchors.fill: parent }
        Picture { id: kitSeams; anchors.fill: parent }
        TeamLogo { id: kitLogo; x: parent.side * 0.26; y: parent.side * 0.86; width: parent.side * 0.115; height: width; visible: false }
        Picture { id: lanyard; anchors.fill: parent; source: "Portraits/StaffLanyard"; visible: false }
        Picture { id: staffBadge; anchors.fill: parent }
        Picture { id: facialHair; anchors.fill: parent }
        Picture { id: brows; anchors.fill: parent }
        Picture { id: accessory; anchors.fill: parent }
        Picture { id: hair; anchors.fill: parent }
        Item {
            anchors { right: parent.right; bottom: parent.bottom }
            width: Math.round(parent.side * 0.34)
            height: width
            visible: root.showHelmet

            Item {
                id: helmet
                anchors.fill: parent
                visible: false

                Picture { id: helmetBase; anchors.fill: parent; source: "Portraits/Helmet" }
                Picture { id: helmetDesign; anchors.fill: parent }
                Picture { anchors.fill: parent; source: "Portraits/HelmetVisor" }
                TeamLogo { id: helmetLogo; x: parent.width * 0.66; y: parent.width * 0.6; width: parent.width * 0.2; height: width }
            }
        }
    }
}
