import QtQuick
import Undercut

// A line under its row, with a tag at its end; a compact tag says met or missed by its mark alone, where there is
// no room for the words. The tag stands on the line, or hangs from it where something above leaves no room.
Rectangle {
    id: root

    property bool met
    property bool tagOutside
    property bool compact
    property bool hangBelow
    readonly property real tagHeight: tag.height
    readonly property real tagWidth: tag.width

    y: parent.height - 1
    z: 1
    width: parent.width
    height: 2
    color: met ? Theme.positive : Theme.quietText
    visible: false

    Script { type: "SponsorTargetMarker" }

    Badge {
        id: tag

        x: root.width - (root.tagOutside ? 0 : width)
        y: root.hangBelow ? 0 : root.height - height
        radius: 4
        color: root.met ? Theme.positive : "#323232"
        textKey: root.met ? "Race.Order.TargetMet" : "Race.Order.TargetMissed"
        textColor: root.met ? Theme.darkText : Theme.text
        visible: !root.compact
    }
    Rectangle {
        id: compactTag

        x: root.width - (root.tagOutside ? 0 : width)
        y: root.height - height
        width: 16
        height: 16
        radius: 4
        color: tag.color
        visible: root.compact

        Icon { anchors.centerIn: parent; size: 12; name: root.met ? "check" : "flag"; color: tag.textColor }
    }
}
