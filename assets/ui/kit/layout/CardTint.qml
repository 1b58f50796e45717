import QtQuick
import Undercut

// A wash of a team's colour over a card; wire it as a `Graphic`.
Item {
    id: root

    property color color: "transparent"
    property real strength: 0.24

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: Theme.cardRadius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.withAlpha(root.color, 0) }
            GradientStop { position: 1; color: Theme.withAlpha(root.color, root.color.a * root.strength) }
        }
    }
}
