import QtQuick
import Undercut

// The surface that a screen's content lies on.
Rectangle {
    radius: Theme.cardRadius
    color: Theme.card
    border { width: 1; color: Theme.cardEdge }
}
