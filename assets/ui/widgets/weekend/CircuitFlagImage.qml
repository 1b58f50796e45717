import QtQuick
import Undercut

// The picture of a venue, cropped to fill the item.
Picture {
    fit: SpriteItem.Cover
    radius: Theme.controlRadius
    implicitWidth: 240
    implicitHeight: 120

    Script { type: "CircuitFlagImage" }
}
