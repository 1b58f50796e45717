import QtQuick
import QtQuick.Layouts
import Undercut

// One choice of a `Segmented`.
Toggle {
    Layout.fillWidth: true
    Layout.fillHeight: true
    color: checked ? Theme.lightRow : "transparent"
    borderWidth: 0
    face.color: checked ? Theme.darkText : hot ? Theme.text : Theme.quietText
    face.iconColor: face.color
    label.font.pixelSize: Theme.smallSize
}
