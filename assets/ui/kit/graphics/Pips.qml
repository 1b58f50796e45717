import QtQuick
import Undercut

// A small whole number as lit pips out of `count`.
Row {
    id: root

    property int count: 5
    property int value
    property color color: Theme.accent
    property size pipSize: Qt.size(20, 8)

    spacing: 4

    Repeater {
        model: root.count
        Rectangle {
            width: root.pipSize.width
            height: root.pipSize.height
            radius: Math.min(width, height) / 2
            color: index < root.value ? root.color : Theme.raised
        }
    }
}
