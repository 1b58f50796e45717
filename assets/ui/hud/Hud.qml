import QtQuick
import Undercut

// The two bars that frame the screens.
Item {
    anchors.fill: parent
    z: Layer.Hud

    Script { type: "Hud" }
    Script { type: "DesktopKeys" }

    TopBar { id: topBar; visible: false }
    BottomBar { id: bottomBar; visible: false }
}
