import QtQuick
import QtQuick.Layouts
import Undercut

// A hairline across its stack.
Rectangle {
    Layout.fillWidth: !(parent instanceof RowLayout)
    Layout.fillHeight: parent instanceof RowLayout
    implicitWidth: 1
    implicitHeight: 1
    color: Theme.outline
}
