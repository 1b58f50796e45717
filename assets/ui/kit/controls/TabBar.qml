import QtQuick
import QtQuick.Layouts
import Undercut

// A row of `Tab`s, of which one is on.
Item {
    default property alias content: row.data

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: Theme.controlHeight

    ToggleGroup {}
    Divider { anchors.bottom: parent.bottom; width: parent.width }
    Row { id: row }
}
