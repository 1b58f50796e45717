import QtQuick
import Undercut

// The two bars that frame the screens.
Item {
    anchors.fill: parent
    z: Layer.Hud

    Script { type: "Hud" }

    TopBar { id: topBar; visible: false }
    BottomBar { id: bottomBar; visible: false }
}
