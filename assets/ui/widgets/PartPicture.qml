import QtQuick
import Undercut

// A `SpriteKeyImage`: the picture of a part type.
Picture {
    implicitWidth: 160
    implicitHeight: 120

    Script { type: "SpriteKeyImage" }
}
