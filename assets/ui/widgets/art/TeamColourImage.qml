import QtQuick
import Undercut

// Three slanted stripes in a team's colours.
Item {
    implicitWidth: 32
    implicitHeight: 32

    Script { type: "TeamColourImage" }

    Picture { id: firstGraphic; anchors.fill: parent; fit: SpriteItem.Stretch; source: "Icons/TeamStripe1" }
    Picture { id: secondGraphic; anchors.fill: parent; fit: SpriteItem.Stretch; source: "Icons/TeamStripe2" }
    Picture { id: thirdGraphic; anchors.fill: parent; fit: SpriteItem.Stretch; source: "Icons/TeamStripe3" }
}
