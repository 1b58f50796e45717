import QtQuick
import Undercut

Card {
    id: root

    property int litCount

    width: lamps.width + 2 * Theme.gap
    height: lamps.height + 2 * Theme.gap
    color: Theme.bar

    Script { type: "SessionStartAnimation" }
    AppearAnimator { from: Qt.point(0, -24) }

    Row {
        id: lamps

        anchors.centerIn: parent
        spacing: 12

        Repeater {
            model: 5

            Rectangle {
                id: post

                readonly property bool lit: index < root.litCount

                width: 64
                height: 120
                radius: Theme.controlRadius
                color: Theme.card

                Repeater {
                    model: 2

                    Rectangle {
                        x: 8
                        y: 8 + index * 56
                        width: 48
                        height: width
                        radius: width / 2
                        color: post.lit ? "#ff2a2a" : "#2a1a20"
                        border { width: 3; color: post.lit ? "#ff8a80" : Theme.bar }
                    }
                }
            }
        }
    }
}
