import QtQuick
import Undercut

// A `SpriteLibraryImage`.
Icon {
    color: Theme.text

    Script { type: "SpriteLibraryImage" }
}
