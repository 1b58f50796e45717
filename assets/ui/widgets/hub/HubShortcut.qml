import QtQuick
import QtQuick.Layouts
import Undercut

// A quiet button on the team's card.
Button {
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth
    color: "#40000000"
    label.font.pixelSize: Theme.smallSize
}
