import QtQuick
import QtQuick.Layouts
import Undercut

// A `Fact` whose value is a row of anything.
VStack {
    default property alias content: cells.data
    property alias textKey: caption.textKey

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    spacing: 2

    Caption { id: caption; wraps: true }
    HStack { id: cells; Layout.minimumHeight: 20; spacing: 4 }
}
