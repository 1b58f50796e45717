import QtQuick
import QtQuick.Layouts
import Undercut

// The current entry of a list between two arrows.
Rectangle {
    id: root

    property bool wrap: false
    property alias label: entryText

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitWidth: 240
    implicitHeight: Theme.controlHeight
    radius: Theme.controlRadius
    color: Theme.bar

    Script { type: "OptionSelector"; fields: ({ labelTexts: [entryText], wrap: root.wrap }) }
    IconButton { id: previousButton; height: root.height; icon: "chevron_left" }
    IconButton { id: nextButton; anchors.right: parent.right; height: root.height; icon: "chevron_right" }
    Strong {
        id: entryText
        anchors { left: previousButton.right; right: nextButton.left; margins: 4; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignHCenter
        wraps: true // A long entry takes a second line.
        height: parent.height
    }
}
