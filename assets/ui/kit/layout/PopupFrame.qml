import QtQuick
import Undercut

// The root of a popup: a scrim, and a card that stacks the children under an optional title.
Item {
    id: root

    default property alias content: stack.data
    property alias titleKey: heading.textKey
    property alias titleLabel: heading
    property alias spacing: stack.spacing
    property alias card: card
    property alias panelAnimator: opener
    property int cardWidth: 560
    property int cardHeight: stack.implicitHeight + 2 * padding
    property int padding: Theme.margin

    anchors.fill: parent

    PanelAnimator { id: opener; moved: card }
    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Blocker {}
    Card {
        id: card
        anchors.centerIn: parent
        width: root.cardWidth
        height: Math.min(root.cardHeight, root.height - 2 * Theme.margin)

        VStack {
            id: stack
            anchors { fill: parent; margins: root.padding }

            Title { id: heading; visible: textKey !== "" || text !== "" }
        }
    }
}
