import QtQuick
import Undercut

// A caption above a value. Wire the value as `stat.value`.
VStack {
    id: root

    property alias textKey: caption.textKey
    property alias caption: caption
    property alias value: value
    property int valueSize: Theme.titleSize
    property int horizontalAlignment: Text.AlignLeft

    spacing: 2

    // A caption too long for its column takes a second line.
    Caption { id: caption; wraps: true; horizontalAlignment: root.horizontalAlignment }
    Title { id: value; font.pixelSize: root.valueSize; horizontalAlignment: root.horizontalAlignment }
}
