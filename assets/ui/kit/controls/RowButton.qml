import QtQuick
import QtQuick.Layouts
import Undercut

// A `TableRow` that can be pressed.
ButtonBase {
    default property alias content: cells.data
    property alias spacing: cells.spacing
    property bool highlighted

    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight
    color: highlighted ? Theme.raised : "#08ffffff"
    borderWidth: highlighted ? 1 : 0
    borderColor: Theme.accent
    disabledOpacity: 1

    HStack { id: cells; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap } }
}
