import QtQuick
import Undercut

// Holds every popup of assets/ui/popups.
Item {
    anchors.fill: parent
    z: Layer.Popups
}
