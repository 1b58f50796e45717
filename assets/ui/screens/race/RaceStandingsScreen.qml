import QtQuick
import Undercut

ScreenFrame {
    id: root

    property bool isRace

    component Cell: Label {
        height: parent.height
        horizontalAlignment: Text.AlignRight
        color: parent.quietColor
        font.pixelSize: Theme.smallSize
    }
    component Heading: Caption {
        height: 32
        horizontalAlignment: Text.AlignRight
    }

    // Qualifying has three columns fewer, and spreads the others over their room.
    function column(x) {
        return isRace ? x : Math.round(410 + (x - 410) * 1.38)
    }

    topInset: Theme.barHeight + Theme.smallGap
    bottomInset: Theme.barHeight + Theme.smallGap

    Script { type: "RaceStandingsScreen"; fields: ({ screenId: "Race.Timing.Title", defaultHudStatus: TabSet.RaceViews }) }

    Card {
        id: table

        readonly property real rowHeight: (height - 40) / 20

        anchors.fill: parent

        Item {
            x: Theme.smallGap

            Heading { x: 50; width: 120; horizontalAlignment: Text.AlignLeft; textKey: "Race.Timing.Driver" }
            Heading { x: 250; width: 150; horizontalAlignment: Text.AlignLeft; textKey: "Race.Timing.Team" }
            Heading { x: root.column(410); width: 84; textKey: "Race.Order.Gap" }
            Heading { x: root.column(500); width: 88; textKey: root.isRace ? "Race.Timing.Interval" : "Race.Times.ThisLap" }
            Heading { x: root.column(612); width: 84; horizontalAlignment: Text.AlignLeft; textKey: "Race.Timing.Sectors" }
            Heading { x: root.column(696); width: 92; textKey: "Race.Timing.LastLap" }
            Heading { x: root.column(794); width: 92; textKey: "Race.Timing.BestLap" }
            Heading { x: root.column(916); width: 90; horizontalAlignment: Text.AlignLeft; textKey: "Race.Gauge.Tyres" }
            Heading { x: 1016; width: 64; horizontalAlignment: Text.AlignHCenter; textKey: "Race.Timing.Stops"; visible: root.isRace }
            Heading { x: 1082; width: 64; horizontalAlignment: Text.AlignHCenter; textKey: "Race.Row.Style"; visible: root.isRace }
            Heading { x: 1148; width: 64; horizontalAlignment: Text.AlignHCenter; textKey: "Race.Row.Engine"; visible: root.isRace }
        }
        Item {
            id: rows

            x: Theme.smallGap
            y: 32

            Repeater {
                model: 20

                CarLine {
                    id: line

                    property bool fastest
                    property bool inPits
                    readonly property int middle: height / 2

                    y: Math.round(index * table.rowHeight)
                    width: table.width - 2 * Theme.smallGap
                    height: Math.floor(table.rowHeight) - 1
                    plainColor: index % 2 === 0 ? "#0affffff" : "transparent"
                    opacity: inPits ? 0.5 : 1
                    nameLabel.width: (statusBadge.visible ? statusBadge.x : teamText.x) - 54  // A long name takes the badge's room while it has none.

                    Script { type: "StandingsPanel"; fields: ({ driverNameText: line.nameLabel }) }

                    CarStatusBadge { id: statusBadge; x: 170; y: line.middle - 8; maximumWidth: 76 }
                    Cell { id: teamText; x: 250; width: 160; horizontalAlignment: Text.AlignLeft }
                    Cell { id: leaderGapText; x: root.column(410); width: 84; color: line.textColor }
                    Cell { id: aheadGapText; x: root.column(500); width: 88; opacity: root.isRace ? 1 : 0 }
                    Cell { id: lapText; x: root.column(500); width: 88; opacity: root.isRace ? 0 : 1 }
                    Rectangle { x: sectorLights.x - 3; y: line.middle - 7; width: 78; height: 14; radius: 3; color: Theme.card; visible: line.highlighted }
                    SectorLights { id: sectorLights; x: root.column(612); y: line.middle - 4; lightSize: Qt.size(22, 8) }
                    Cell { id: lastLapText; x: root.column(696); width: 92 }
                    Cell { id: bestLapText; x: root.column(794); width: 92; color: !line.fastest ? line.textColor : line.highlighted ? "#ba2cba" : "#e28ce2" }
                    Rectangle { x: tyreIcon.x - 1; y: line.middle - 9; width: 18; height: 18; radius: 9; color: Theme.bar; visible: line.highlighted }
                    TyreCompoundIcon { id: tyreIcon; x: root.column(916); y: line.middle - 8; size: 16 }
                    Cell { id: tyreText; x: tyreIcon.x + 24; width: 76; horizontalAlignment: Text.AlignLeft }
                    Item {
                        height: line.height
                        visible: root.isRace

                        Cell { id: runsText; x: 1016; width: 64; horizontalAlignment: Text.AlignHCenter; color: line.quietColor }
                        DrivingStyleIcon { id: styleIcon; x: 1105; y: line.middle - 9; size: 18; color: line.quietColor }
                        FuelModeIcon { id: engineIcon; x: 1171; y: line.middle - 9; size: 18; color: line.quietColor }
                    }
                    // The mark alone, between the team and the gap, where a worded tag would cover the team's name.
                    SponsorTargetMarker { id: sponsorMarker; width: 434; compact: true }
                }
            }
        }
    }
}
