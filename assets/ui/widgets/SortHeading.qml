import QtQuick
import QtQuick.Layouts
import Undercut

// A `TogglePair`: the heading of a sortable column. Put a `ToggleGroup` in the header around them.
ToggleBase {
    id: root

    property int sortKey
    property alias textKey: heading.textKey
    property bool alignRight: false
    property bool centred: false

    Layout.fillWidth: Layout.preferredWidth < 0
    implicitWidth: heading.implicitWidth + 20
    color: "transparent"

    Script { type: "TogglePair"; fields: ({ sortKey: root.sortKey }) }
    Caption {
        id: heading
        anchors { fill: parent; leftMargin: root.alignRight ? 16 : 0; rightMargin: root.alignRight || root.centred ? 0 : 16 }
        horizontalAlignment: root.alignRight ? Text.AlignRight : root.centred ? Text.AlignHCenter : Text.AlignLeft
        color: root.checked ? Theme.text : Theme.quietText
    }
    Item {
        x: root.alignRight ? root.width - heading.contentWidth - 18 : root.centred ? (root.width + heading.contentWidth) / 2 : heading.contentWidth + 2
        y: (root.height - 16) / 2

        Icon { id: directionTrueObject; visible: false; name: "arrow_upward"; size: 16; color: Theme.accent }
        Icon { id: directionFalseObject; visible: false; name: "arrow_downward"; size: 16; color: Theme.accent }
    }
}
