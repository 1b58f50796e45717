import QtQuick
import Undercut

// A pill with a count or a word. Its label is `badge.label`.
Rectangle {
    property alias label: label
    property alias text: label.text
    property alias textKey: label.textKey
    property alias textColor: label.color

    implicitWidth: Math.max(height, label.implicitWidth + 12)
    implicitHeight: 20
    radius: height / 2
    color: Theme.negative

    Label {
        id: label
        anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.captionSize; weight: Font.Bold }
    }
}
