import QtQuick
import Undercut

// The ring of a `CarGauge`, around its figure.
Ring {
    property alias value: value

    x: (parent.width - width) / 2
    y: 18
    width: 48
    height: 48
    thickness: 4.5

    Strong {
        id: value

        anchors { fill: parent; margins: 6 }
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: 13; weight: Font.Bold }
    }
}
