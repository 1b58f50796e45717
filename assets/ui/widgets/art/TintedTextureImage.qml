import QtQuick
import Undercut

// A car in its livery, facing right and as large as fits. It is drawn on a sheet of 1000 by 260.
Item {
    id: root

    component Decal: Picture {
        property rect place

        x: place.x * parent.width / 1000
        y: place.y * parent.width / 1000
        width: place.width * parent.width / 1000
        height: place.height * parent.width / 1000
        visible: false
    }

    implicitWidth: 500
    implicitHeight: 130

    Script { type: "TintedTextureImage" }

    Item {
        id: drawing
        anchors.centerIn: parent
        width: Math.floor(Math.min(root.width, root.height / 0.26))
        height: Math.round(width * 0.26)

        Picture { anchors.fill: parent; source: "Liveries/Chassis" }
        Picture { id: body; anchors.fill: parent; source: "Liveries/Body" }
        Picture { id: pattern; anchors.fill: parent }
        Picture { id: accents; anchors.fill: parent }
        Picture { id: wings; anchors.fill: parent; source: "Liveries/Wings" }
        Picture { anchors.fill: parent; source: "Liveries/Finish" }
        Item {
            id: decalImages
            anchors.fill: parent
            opacity: width > 200 ? 1 : 0 // Any smaller and they are only specks.

            Decal { id: sidepodDecal; place: Qt.rect(400, 146, 128, 32) }
            Decal { id: engineCoverDecal; place: Qt.rect(316, 84, 104, 26) }
            Decal { id: rearWingDecal; place: Qt.rect(26, 58, 88, 22) }
            Decal { id: cockpitDecal; place: Qt.rect(596, 133, 76, 19) }
            Decal { id: noseDecal; place: Qt.rect(836, 171, 52, 13) }
            Decal { id: frontWingDecal; place: Qt.rect(868, 209, 68, 17) }
        }
    }
}
