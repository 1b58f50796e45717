import QtQuick
import Undercut

// A line under its row, with a tag at its end.
Rectangle {
    id: root

    property bool met
    property bool tagOutside

    y: parent.height - 1
    z: 1
    width: parent.width
    height: 2
    color: met ? Theme.positive : Theme.quietText
    visible: false

    Script { type: "SponsorTargetMarker" }

    Badge {
        x: root.width - (root.tagOutside ? 0 : width)
        y: root.height - height
        radius: 4
        color: root.met ? Theme.positive : "#323232"
        textKey: root.met ? "Race.Order.TargetMet" : "Race.Order.TargetMissed"
        textColor: root.met ? Theme.darkText : Theme.text
    }
}
