import QtQuick
import Undercut

// The ring of a `CarGauge`, around its figure.
Ring {
    property alias value: value

    x: (parent.width - width) / 2
    y: 16
    width: 52
    height: 52
    thickness: 4.5

    Strong {
        id: value

        anchors { fill: parent; margins: 7 }
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: 13; weight: Font.Bold }
    }
}
