import QtQuick
import Undercut

// Items that the scene itself shows and makes.
Item {
    id: root

    property bool open
    property int count

    Label { id: bound; visible: root.open; textKey: "Shown" }
    Column { id: made; Repeater { model: root.count; Label { textKey: "Late" } } }
    Label { id: cramped; width: 30; text: "Far too long a text" }
}
