import QtQuick
import Undercut

// A button without a face: put anything in it.
Pressable {
    onClicked: script.send("press")

    Script { id: script; type: "Button" }
}
