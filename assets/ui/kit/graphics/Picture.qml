import QtQuick
import Undercut

// An SVG from assets/sprites, by its path without the ending; `color` multiplies it.
SpriteItem {
    implicitWidth: 64
    implicitHeight: 64

    Script { type: "Image" }
}
