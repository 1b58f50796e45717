import QtQuick
import Undercut

// A part's design points.
Row {
    id: root

    property int capacity: 3
    property int size: 20

    spacing: 2

    Script { type: "CategoryIconRow"; fields: ({ icons: root }) }
    Repeater { model: root.capacity; CategoryIcon { size: root.size; visible: false } }
}
