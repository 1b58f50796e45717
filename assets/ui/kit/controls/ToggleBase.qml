import QtQuick
import Undercut

// A toggle without a face: draw it from `checked`.
Pressable {
    id: root

    property bool checked // The scene gives the first value; the behaviour owns it from then on.
    property QtObject group: null
    property bool grouped: true

    onClicked: script.send("press")

    Script { id: script; type: "Toggle"; fields: ({ group: root.group, grouped: root.grouped }) }
}
