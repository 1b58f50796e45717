import QtQuick
import Undercut

// A `SpriteByKeyImage`.
Icon {
    color: Theme.text

    Script { type: "SpriteByKeyImage" }
}
