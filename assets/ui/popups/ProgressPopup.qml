import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    id: root

    property int stepCount: 10

    component Marker: Item {
        id: marker

        property int level
        property string icon
        readonly property bool reached: animator.state === "Reached"

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        Script { type: "AnimatedEnumLabel"; fields: ({ level: marker.level, label: dateText }) }
        StateAnimator {
            id: animator
            states: [{ name: "Ahead" }, { name: "Achieved", trigger: "Achieved" }, { name: "Reached", seconds: 0.3, trigger: "Reached" }]
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            radius: 24
            scale: marker.reached ? 1 + 0.25 * animator.eased : 1
            color: marker.reached ? Theme.accent : Theme.raised
            border { width: animator.state === "Achieved" ? 2 : 0; color: Theme.accent }

            Icon { anchors.centerIn: parent; name: marker.icon; color: marker.reached ? Theme.darkText : animator.state === "Ahead" ? Theme.quietText : Theme.accent }
        }
        Label {
            id: dateText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            width: 150
            opacity: marker.reached ? 1 : 0
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.captionSize
        }
    }

    cardWidth: 1160
    padding: 40

    Script { type: "ProgressPopup"; fields: ({ coversScreen: false, animationSeconds: 1.5, holdSeconds: 2 }) }

    BigNumber { id: titleText; font.pixelSize: 40; horizontalAlignment: Text.AlignHCenter }
    Label { id: noteText; color: Theme.quietText; font.pixelSize: 18; horizontalAlignment: Text.AlignHCenter }
    Item {
        Layout.fillWidth: true
        Layout.topMargin: Theme.margin
        implicitHeight: 96

        Bar { id: progressBar; x: parent.width / root.stepCount / 2; y: 21; width: parent.width - 2 * x; height: 6 }
        HStack {
            id: markers
            anchors.fill: parent
            spacing: 0

            Marker { level: 0; icon: "sports_score" }
            Marker { level: 1; icon: "format_list_numbered" }
            Marker { level: 2; icon: "emoji_events" }
            Marker { level: 4; icon: "military_tech" }
            Marker { level: 5; icon: "north" }
            Marker { level: 6; icon: "school" }
            Marker { level: 7; icon: "campaign" }
            Marker { level: 8; icon: "swap_horiz" }
            Marker { level: 9; icon: "history_edu" }
            Marker { level: 10; icon: "architecture" }
            Marker { level: 11; icon: "auto_awesome" }
            Marker { level: 12; icon: "timer" }
            Marker { level: 13; icon: "flag" }
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: startLabel.implicitHeight

        Label { id: startLabel; anchors.left: parent.left; color: Theme.quietText; font.pixelSize: Theme.captionSize }
        Label { id: endLabel; anchors.right: parent.right; color: Theme.quietText; font.pixelSize: Theme.captionSize }
    }
}
