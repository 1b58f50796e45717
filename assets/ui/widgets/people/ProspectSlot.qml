import QtQuick
import QtQuick.Layouts
import Undercut

// One place in the academy, as a small button.
ButtonBase {
    id: root

    property alias emptyKey: emptyObject.textKey
    property string icon: "chevron_right"
    property int leastHeight: 72
    // The most height the place may take, where its holder has no more room: a longer name is then set smaller.
    property real mostHeight: Number.POSITIVE_INFINITY

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 200
    implicitHeight: Math.max(leastHeight, details.implicitHeight + 8)  // Taller for a name on two lines.
    color: interactable ? Theme.raised : "#08ffffff"
    disabledOpacity: 1

    Script { type: "ProspectSlot" }

    Note { id: emptyObject; anchors { fill: parent; margins: Theme.smallGap } horizontalAlignment: Text.AlignHCenter }
    HStack {
        id: card
        anchors { fill: parent; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
        spacing: 12

        Script { type: "YoungDriverPersonCard" }

        // The portrait keeps to the least height, so that the room a long name takes does not narrow the name.
        PortraitHolder { id: portrait; Layout.alignment: Qt.AlignBottom; implicitWidth: Math.min(root.leastHeight - 4, 88); implicitHeight: implicitWidth; showHelmet: false }
        VStack {
            id: details
            readonly property int barHeight: 6
            spacing: 4
            // A long name takes two lines, and a longer one shrinks to leave the kind and the bar or badge their room.
            Strong {
                id: nameText
                Layout.maximumHeight: root.mostHeight - 8 - categoryText.implicitHeight - details.spacing
                                      - (releasedMarker.visible ? releasedMarker.implicitHeight : details.barHeight) - details.spacing
                wraps: true
            }
            Note { id: categoryText }
            Item {
                Layout.fillWidth: true
                implicitHeight: details.barHeight
                visible: !releasedMarker.visible  // A prospect out of the programme grows no more.
                Bar { id: talentFill; anchors.fill: parent; color: Theme.withAlpha(Theme.accent, 0.3); trackColor: Theme.background }
                Bar { id: abilityFill; anchors.fill: parent; trackColor: "transparent" }
            }
            // Under the kind, where the bars were, so that it leaves the name and the kind their width.
            Badge { id: releasedMarker; visible: false; textKey: "Academy.Released" }
        }
        Icon { name: root.icon }
    }
}
