import QtQuick
import Undercut

// A team's badge. The emblem is its symbol alone; the white one can be tinted by `color`.
Item {
    id: root

    enum Style { Badge, Emblem, WhiteEmblem }

    property int displayMode: 0 // A `TeamLogo.Style`.
    property bool plain
    property alias color: image.color

    implicitWidth: 64
    implicitHeight: 64

    Script { type: "TeamLogo"; fields: ({ displayMode: root.displayMode, plain: root.plain }) }

    Picture { id: image; anchors.fill: parent }
    Picture { id: noTeamObject; anchors.fill: parent; source: "Logos/NoTeam"; visible: false }
    Item { id: logoHolder; anchors.fill: parent }
}
