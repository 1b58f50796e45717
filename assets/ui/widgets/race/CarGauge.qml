import QtQuick
import Undercut

// The frame of a car's gauge: a caption and a note, with room for a `GaugeDial` between them.
Item {
    property alias captionKey: caption.textKey
    property alias note: note

    implicitWidth: 68
    implicitHeight: 84

    Caption { id: caption; width: parent.width; height: 14; horizontalAlignment: Text.AlignHCenter; font.letterSpacing: 0.6 }
    // The note may reach a little over the gap to the next gauge.
    Note { id: note; x: -7; y: 70; width: parent.width + 14; height: 16; horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.captionSize; letterSpacing: -0.2 } }
}
