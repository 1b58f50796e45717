import QtQuick
import Undercut

GlassPanel {
    id: root

    readonly property real rowHeight: (height - rows.y - 6) / 20
    // How far down the list a panel beside it reaches. A sponsor tag that would stand beside it hangs from its line
    // instead, and one that would still reach the panel is compact, in the gap to it.
    property real besideHeight: 0
    // Where a card stands beside the list for a while, in the list's own points; a tag with its words that would
    // reach it is compact while it stands there.
    property rect besideCard: Qt.rect(0, 0, 0, 0)

    width: 264

    Script { type: "CarStatusList"; fields: ({ refreshSeconds: 0.5 }) }

    Caption { x: 14; y: 10; width: 154; textKey: "Race.Order.Title"; font.letterSpacing: 0.6 }
    Caption { x: 170; y: 10; width: 64; horizontalAlignment: Text.AlignRight; textKey: "Race.Order.Gap"; font.letterSpacing: 0.6 }
    Item {
        id: rows

        x: 4
        y: 32

        // The player's lines are lit from beneath all the lines rather than each by its own background, which would
        // keep the texts and marks of each kind in the lines below from being drawn together with those above.
        Repeater {
            model: lines.count

            Rectangle {
                readonly property Item line: lines.itemAt(index)

                y: line.y
                width: line.width
                height: line.height
                radius: line.background.radius
                color: line.background.color
                visible: line.visible && line.highlighted
            }
        }
        Repeater {
            id: lines

            model: 20

            CarLine {
                id: line

                readonly property int middle: height / 2
                // Without a gap to give, a car's badge stands in its place and leaves the name its room. Beside a gap
                // the badges stand in a column, but one that would cut a long name short moves up to the gap's
                // figures, which seldom fill theirs.
                property bool hasGap: true
                readonly property real badgeRight: !hasGap ? gapText.x + gapText.width
                    : Math.min(gapText.x + gapText.width - gapText.contentWidth - 4, Math.max(176, nameLabel.x + nameLabel.implicitWidth + 4 + statusBadge.width))

                y: Math.round(index * root.rowHeight)
                width: root.width - 8
                height: Math.floor(root.rowHeight) - 1
                background.visible: false
                nameLabel.width: (statusBadge.visible ? statusBadge.x : sectorLights.visible ? sectorLights.x : 160) - 54

                Script { type: "CarStatusPanel"; fields: ({ driverNameText: line.nameLabel }) }

                CarStatusBadge { id: statusBadge; x: line.badgeRight - width; y: line.middle - 8; maximumWidth: 76 }
                // A dark plate under the lit lights of the player's light lines, where a white light would not show.
                Rectangle { id: lightsPlate; x: sectorLights.x + sectorLights.litLeft - 2; y: line.middle - 6; width: sectorLights.litWidth + 4; height: 12; radius: 3; color: Theme.card; visible: line.highlighted && sectorLights.visible && sectorLights.litWidth > 0 }
                SectorLights { id: sectorLights; x: 176 - width; y: line.middle - 4; lightSize: Qt.size(8, 8); spacing: 2 }
                Icon { id: pitCallMark; x: 162; y: line.middle - 7; size: 14; name: "build"; color: line.highlighted ? Theme.darkText : Theme.accent }
                Label { id: gapText; x: 178; width: 54; height: line.height; horizontalAlignment: Text.AlignRight; color: line.quietColor; font.pixelSize: 13; visible: line.hasGap || !statusBadge.visible }
                Rectangle { x: 236; y: line.middle - 9; width: 18; height: 18; radius: 9; color: Theme.bar; visible: line.highlighted }
                TyreCompoundIcon { id: tyreIcon; x: 237; y: line.middle - 8; size: 16 }
                SponsorTargetMarker {
                    id: sponsorMarker

                    readonly property bool besideOnTop: rows.y + line.y + y + height - tagHeight < root.besideHeight
                    // Standing on its line or hanging from it, the tag keeps within a tag's height of the line.
                    readonly property real lineTop: rows.y + line.y + y + height
                    readonly property bool reachesCard: root.besideCard.width > 0
                        && rows.x + line.x + width + tagWidth > root.besideCard.x
                        && lineTop - tagHeight < root.besideCard.y + root.besideCard.height
                        && lineTop + tagHeight > root.besideCard.y

                    tagOutside: true
                    hangBelow: besideOnTop && !compact
                    compact: rows.y + line.y + y < root.besideHeight || reachesCard
                }
            }
        }
    }
}
