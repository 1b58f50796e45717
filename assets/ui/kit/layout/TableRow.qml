import QtQuick
import QtQuick.Layouts
import Undercut

// A row of a table, which puts its children side by side. A highlighted one has an accent edge.
Rectangle {
    id: root

    default property alias content: cells.data
    property alias spacing: cells.spacing
    property bool highlighted
    readonly property real contentHeight: cells.implicitHeight

    Layout.fillWidth: true
    implicitHeight: Theme.rowHeight
    radius: Theme.controlRadius
    color: highlighted ? Theme.raised : "#08ffffff"
    border { width: highlighted ? 1 : 0; color: Theme.accent }

    HStack { id: cells; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap } }
}
