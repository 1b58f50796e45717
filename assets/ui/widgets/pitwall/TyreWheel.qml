import QtQuick
import Undercut

// A wheel from the side, with its compound's ring and letters. Wire `wheel.ring` as the `TyreCompoundIcon`.
Item {
    id: root

    property alias ring: ring
    readonly property int side: Math.max(32, Math.min(width, height, 152))

    implicitWidth: 56
    implicitHeight: 56

    Rectangle { anchors.centerIn: parent; width: root.side; height: width; radius: width / 2; color: "#090b11" }
    Rectangle { anchors.centerIn: parent; width: root.side * 0.56; height: width; radius: width / 2; color: "#333c52" }
    TyreCompoundIcon { id: ring; anchors.centerIn: parent; size: root.side * 0.82; thickness: Math.max(3, size / 16) }
}
