import QtQuick
import Undercut

Item {
    id: root

    Script { type: "TyreChoiceOption"; fields: ({ group: root }) }
    ToggleGroup {}

    ItemStack {
        id: entries
        anchors.fill: parent
        columns: -1
        spacing: 12
        row: TyreOptionEntry {}
    }
}
