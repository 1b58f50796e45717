import QtQuick
import Undercut

// What lies behind the screens. The 3D view is drawn between this and them.
Item {
    anchors.fill: parent
    z: -200

    Script { type: "VideoOverlay" }

    Backdrop { id: plainObject }
    Item { id: firstVideo; anchors.fill: parent }
    Item { id: secondVideo; anchors.fill: parent }
    // Darkens the ends of a tall window, so that a screen made for a wide one keeps its focus.
    Rectangle {
        id: narrowAspectObject
        anchors.fill: parent
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.withAlpha(Theme.bar, 0.5) }
            GradientStop { position: 0.2; color: "transparent" }
            GradientStop { position: 0.8; color: "transparent" }
            GradientStop { position: 1; color: Theme.withAlpha(Theme.bar, 0.5) }
        }
    }
}
