import QtQuick
import Undercut

// The root of a video clip. Draw it from `time`, which a `ClipPlayer` moves from 0 to `duration` seconds.
Item {
    property real duration: 3
    property real time

    // 0 before `start`, 1 after `end`, and easing out in between.
    function between(start, end) {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (time - start) / (end - start))), 3)
    }

    anchors.fill: parent
    clip: true
}
