import QtQuick
import Undercut

// A level in four steps, as rising bars.
Picture {
    implicitWidth: 24
    implicitHeight: 24

    Script { type: "LevelIcon" }
}
