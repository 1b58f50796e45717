import QtQuick
import Undercut

// A square button with an icon; its image is `button.image`.
ButtonBase {
    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property alias iconSize: glyph.size
    property alias image: glyph

    Icon { id: glyph; anchors.centerIn: parent; color: Theme.text }
}
