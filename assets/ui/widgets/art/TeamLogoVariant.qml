import QtQuick
import Undercut

// A badge that the player designs. Its lettering is part of the picture: it is set large and scaled with it.
Item {
    id: root

    component Lettering: Label {
        horizontalAlignment: Text.AlignHCenter
        minimumPixelSize: 4
        font { weight: Font.Black; capitalization: Font.AllUppercase }
    }

    property bool fillsParent

    anchors.fill: fillsParent ? parent : undefined
    implicitWidth: 128
    implicitHeight: 128

    Script { type: "TeamLogoVariant" }

    Item {
        id: drawing
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: width

        Picture { id: outline; anchors.fill: parent }
        Picture { id: field; anchors.fill: parent }
        Picture { id: charge; anchors.fill: parent }
        Item {
            width: 256
            height: 256
            scale: drawing.width / width
            transformOrigin: Item.TopLeft

            Lettering { id: secondText; x: 54; y: 88; width: 148; height: 72; font { pixelSize: 58; italic: true } rightPadding: 6 }
            Lettering { id: nameText; x: 28; y: 163; width: 200; height: 38; font.pixelSize: 24 }
        }
    }
}
