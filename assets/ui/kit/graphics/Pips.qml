import QtQuick
import Undercut

// A small whole number as lit pips out of `count`.
Row {
    id: root

    property int count: 5
    property int value
    property bool marksOne: false // Lights only the pip of `value`, counted from 1, to say where it lies.
    property color color: Theme.accent
    property size pipSize: Qt.size(20, 8)

    spacing: 4

    Repeater {
        model: root.count
        Rectangle {
            width: root.pipSize.width
            height: root.pipSize.height
            radius: Math.min(width, height) / 2
            color: (root.marksOne ? index === root.value - 1 : index < root.value) ? root.color : Theme.raised
        }
    }
}
