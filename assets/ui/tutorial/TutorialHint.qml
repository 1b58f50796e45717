import QtQuick
import QtQuick.Layouts
import Undercut

// A pointer of the tutorial that sits on a control of the screen or the bars, found by its name, with its hint
// beside it. A press on the hand is a press on the control.
Item {
    id: root

    property int pageId
    property int pageNumber: 1
    property string control
    property alias textKey: message.textKey
    property var linkedPages: []
    // Toggles beside the control that answer the hint as well when the player turns one on.
    property var choices: []
    // Where the hint sits against its control: "above", "below", "lowerLeft" (left of it, hanging from its lower edge,
    // which leaves the things level with the control in sight), or "auto" for the side above or below with more room.
    property string bubbleSide: "auto"

    anchors.fill: parent

    Script {
        type: "TutorialPointer"
        fields: ({
            pageId: root.pageId, pageNumber: root.pageNumber, control: root.control, linkedPages: root.linkedPages,
            choices: root.choices,
            highlightGroups: [dim, ring, bubble]
        })
    }

    // Dims all but the control, and holds back presses elsewhere.
    Item {
        id: dim
        anchors.fill: parent
        opacity: 0
        enabled: false
        Blocker {}
        Rectangle { color: Theme.scrim; width: parent.width; height: placement.y }
        Rectangle { color: Theme.scrim; y: placement.y + placement.height; width: parent.width; height: parent.height - y }
        Rectangle { color: Theme.scrim; y: placement.y; width: placement.x; height: placement.height }
        Rectangle {
            color: Theme.scrim
            x: placement.x + placement.width
            y: placement.y
            width: parent.width - x
            height: placement.height
        }
    }

    Item {
        id: placement
        width: 100
        height: 44

        Rectangle {
            id: ring
            anchors { fill: parent; margins: -6 }
            radius: Theme.controlRadius + 6
            color: "transparent"
            border { width: 3; color: Theme.accent }
            opacity: 0
            enabled: false
        }
        ButtonBase {
            id: handButton
            anchors.fill: parent
            color: Theme.withAlpha(Theme.accent, 0.16)
            borderColor: Theme.accent
            borderWidth: 2
            // On the control's top right corner, on a ground of its own, so that it reads on the accent button as
            // well as on a bar, and moved in where the corner is at the window's edge.
            Rectangle {
                id: hand
                width: 40
                height: 40
                radius: width / 2
                color: Theme.bar
                border { width: 2; color: Theme.accent }
                x: Math.min(parent.width - width / 2, root.width - placement.x - width)
                y: Math.max(-height / 2, -placement.y)
                // Most of the hand lies beside the control, where a press would otherwise reach what is under it.
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: mouse => handButton.clicked(mouse)
                }
                Icon {
                    id: handIcon
                    name: "touch_app"
                    size: 26
                    color: Theme.accent
                    anchors.centerIn: parent
                    SequentialAnimation on scale {
                        running: handIcon.visible // A hidden hand would keep every frame drawing.
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 1.25; duration: 450; easing.type: Easing.OutQuad }
                        NumberAnimation { from: 1.25; to: 1; duration: 450; easing.type: Easing.InQuad }
                    }
                }
            }
        }
        ButtonBase {
            id: targetButton
            anchors.fill: parent
            visible: false
            color: "transparent"
        }
    }

    Card {
        id: bubble
        readonly property bool beside: root.bubbleSide === "lowerLeft"
        readonly property bool below: root.bubbleSide === "auto" ? placement.y + placement.height / 2 < root.height / 2
                                                                 : root.bubbleSide === "below"
        width: 360
        height: message.implicitHeight + 2 * Theme.gap
        x: beside ? Math.max(Theme.margin, placement.x - width - Theme.gap)
                : Math.max(Theme.margin, Math.min(root.width - width - Theme.margin, placement.x + placement.width / 2 - width / 2))
        // Beside its control, the hint stays between the bars.
        y: beside ? Math.max(Theme.barHeight + Theme.margin, Math.min(root.height - Theme.barHeight - Theme.margin - height,
                                                                    placement.y + placement.height + Theme.smallGap))
                : below ? placement.y + placement.height + Theme.gap : placement.y - height - Theme.gap
        color: Theme.raised
        border { width: 2; color: Theme.accent }
        opacity: 0
        enabled: false
        Paragraph { id: message; anchors { fill: parent; margins: Theme.gap } }
    }
}
