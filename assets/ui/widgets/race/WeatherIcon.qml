import QtQuick
import Undercut

Item {
    id: root

    property int size: 32
    property bool sunny: true
    property bool night
    property bool cloudy
    property bool stormy
    property int drops
    readonly property real unit: size / 32

    implicitWidth: size
    implicitHeight: size

    Script { type: "WeatherIcon" }

    Icon {
        anchors { top: parent.top; right: parent.right }
        name: root.night ? "bedtime" : "light_mode"
        size: root.size * (root.cloudy ? 0.66 : 1)
        color: Theme.accent
        visible: root.sunny
    }
    Icon {
        x: root.sunny ? 0 : (root.width - size) / 2
        y: (root.sunny ? 6 : root.drops > 0 ? -3 : 2) * root.unit
        name: "cloud"
        size: root.size * 0.86
        color: root.stormy ? "#7c869c" : root.drops > 0 ? "#b4bdd0" : "#e2e7f0"
        visible: root.cloudy
    }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 4 * root.unit; name: "bolt"; size: root.size / 2; color: Theme.accent; visible: root.stormy }
    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 3.5 * root.unit

        Repeater {
            model: root.drops

            Rectangle { width: 2.5 * root.unit; height: 8 * root.unit; radius: width / 2; rotation: 18; antialiasing: true; color: Theme.link }
        }
    }
}
