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

        // Wide enough inside the ring for a signed figure of two whole digits and two decimals, as a fuel margin of
        // ten laps or more is, at the smallest size.
        anchors { fill: parent; margins: 7; leftMargin: 5; rightMargin: 5 }
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: 13; weight: Font.Bold }
    }
}
