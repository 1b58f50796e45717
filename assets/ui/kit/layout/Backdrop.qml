import QtQuick
import Undercut

// The plain background of the screens.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.background }
        GradientStop { position: 1; color: Qt.darker(Theme.background, 1.45) }
    }
}
