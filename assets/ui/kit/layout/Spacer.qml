import QtQuick
import QtQuick.Layouts
import Undercut

// Takes up the spare room along its stack.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
