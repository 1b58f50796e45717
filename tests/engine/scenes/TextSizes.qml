import QtQuick
import Undercut

// Texts at and below the smallest size a player can read.
Column {
    width: 400

    Label { id: roomy; text: "Roomy" }
    Caption { id: caption; text: "Caption" }
    Text {
        id: squeezed
        width: implicitWidth * 0.6
        font.pixelSize: 16
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 4
        text: "Squeezed sideways"
    }
    Text { id: fixed; font.pixelSize: 10; text: "Fine print" }
    Paragraph {
        id: boxed
        width: 90; height: 30
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        text: "Too many words for so small a box"
    }
}
