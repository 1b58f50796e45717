import QtQuick
import Undercut

// A tyre's compound and condition. Below 28 it has no room for its letters.
Ring {
    id: root

    property int size: 56
    // Set on a raised row, where the usual track would vanish, and a worn set with it.
    property bool raisedBackground: false

    implicitWidth: size
    implicitHeight: size
    thickness: Math.max(3, size / 10)
    fill: 1
    trackColor: raisedBackground ? Theme.card : Theme.raised

    Script { type: "TyreCompoundIcon"; fields: ({ graphic: root }) }
    Strong {
        id: letters
        anchors.centerIn: parent
        visible: root.size >= 28
        font { pixelSize: Math.max(Theme.captionSize, root.size * 0.3); weight: Font.Bold }
    }
}
