import QtQuick
import Undercut

// A `StaticIconImage`: the small sign of a part type.
Picture {
    implicitWidth: 32
    implicitHeight: 32

    Script { type: "StaticIconImage" }
}
