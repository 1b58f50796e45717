import QtQuick
import QtQuick.Layouts
import Undercut

// The game's name, over three speed stripes.
VStack {
    id: root

    property int size: 88
    property color ink: Theme.text
    property color stripes: Theme.accent

    spacing: 0

    Label {
        Layout.fillWidth: false
        text: "UNDERCUT"
        color: root.ink
        font { pixelSize: root.size; weight: Font.Black; italic: true; letterSpacing: -root.size / 40 }
        rightPadding: root.size / 8
    }
    Row {
        spacing: root.size / 10

        Repeater {
            model: [3.9, 0.9, 0.3]

            Rectangle {
                width: root.size * modelData
                height: root.size / 9
                color: root.stripes
                antialiasing: true
                transform: Matrix4x4 { matrix: Qt.matrix4x4(1, -0.3, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) }
            }
        }
    }
}
