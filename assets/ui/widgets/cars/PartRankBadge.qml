import QtQuick
import Undercut

// A stripe in the colour of where a driver's part ranks in their series.
Rectangle {
    id: root

    property int partType

    implicitWidth: 4
    implicitHeight: 40
    radius: 2
    color: Theme.quietText

    Script { type: "PartRankBadge"; fields: ({ partType: root.partType, graphics: [root] }) }
}
