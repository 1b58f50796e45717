import QtQuick
import QtQuick.Layouts
import Undercut

// Half of the pre-season test's timing screen.
CardColumn {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    padding: Theme.smallGap
    spacing: 0

    TableHeader {
        implicitHeight: 24

        Spacer {}
        Caption { Layout.preferredWidth: 64; textKey: "Test.Laps"; horizontalAlignment: Text.AlignRight }
        Caption { Layout.preferredWidth: 128; textKey: "Test.BestLap"; horizontalAlignment: Text.AlignRight }
    }
    ItemList {
        id: rows
        spacing: 2
        emptyKey: "Test.Waiting"
        emptyIcon: "timer"
        row: TableRow {
            implicitHeight: Math.floor((rows.height - 18) / 10)

            Script { type: "SessionResultRow" }

            Strong { id: positionText; Layout.preferredWidth: 44; horizontalAlignment: Text.AlignRight }
            Rectangle { id: colourStripe; implicitWidth: 4; implicitHeight: 24; radius: 2 }
            // A long name takes a second line, and a word too long for the column borrows from the team's room.
            Strong { id: nameText; Layout.preferredWidth: Math.max(144, Math.min(184, Math.ceil(widestWord))); wraps: true }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Note { id: teamText; anchors.fill: parent }
                // What the driver says over the radio, in place of the team while it lasts.
                Note { id: remarkText; anchors.fill: parent; color: Theme.accent; wraps: true; maximumLineCount: 2 }
            }
            Label { id: lapsText; Layout.preferredWidth: 40; color: Theme.quietText; horizontalAlignment: Text.AlignRight }
            Strong { id: bestLapText; Layout.preferredWidth: 96; horizontalAlignment: Text.AlignRight }
        }
    }
}
