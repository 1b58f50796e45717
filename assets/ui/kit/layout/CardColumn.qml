import QtQuick
import QtQuick.Layouts
import Undercut

// A card that stacks its children inside a margin, and is as high as they are unless it is told otherwise.
Card {
    id: root

    default property alias content: stack.data
    property alias spacing: stack.spacing
    property int padding: Theme.margin

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitHeight: stack.implicitHeight + 2 * padding

    VStack { id: stack; anchors { fill: parent; margins: root.padding } }
}
