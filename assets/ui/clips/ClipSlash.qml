import QtQuick
import Undercut

// A band that leans like the wordmark, from the top of the clip to its bottom. `x` is where its top begins.
Rectangle {
    height: parent.height
    antialiasing: true
    transform: Matrix4x4 { matrix: Qt.matrix4x4(1, -0.3, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1) }
}
