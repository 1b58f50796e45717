import QtQuick
import Undercut

// A card over the 3D view, which does not let presses through to it.
Card {
    color: Theme.glass

    Blocker {}
}
