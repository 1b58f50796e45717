import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    property bool isRace // Set by the behaviour.

    Script { type: "SessionGridScreen"; fields: ({ screenId: "Result.Title.Race", rows: resultRows }) }
    HStack {
        anchors.fill: parent

        RaceEventPanel { id: eventPanel; Layout.preferredWidth: 304; Layout.fillHeight: true }
        CardColumn {
            Layout.fillHeight: true
            padding: Theme.smallGap
            spacing: 0

            HStack {
                Layout.fillHeight: false
                spacing: Theme.smallGap

                Repeater {
                    model: 2

                    TableHeader {
                        spacing: Theme.smallGap
                        Caption { textKey: root.isRace ? "Result.Gap" : "Result.BestLap"; horizontalAlignment: Text.AlignRight }
                        Caption { Layout.preferredWidth: 40; visible: root.isRace; textKey: "Result.Points"; horizontalAlignment: Text.AlignRight }
                    }
                }
            }
            ItemStack {
                id: resultRows
                Layout.fillHeight: true
                flow: GridLayout.TopToBottom
                rows: 10
                columnSpacing: Theme.smallGap
                rowSpacing: 2
                row: TableRow {
                    Layout.fillHeight: true
                    spacing: Theme.smallGap

                    Script { type: "ResultRow" }
                    Title { id: positionText; Layout.preferredWidth: 24; font.pixelSize: 18; horizontalAlignment: Text.AlignRight }
                    Rectangle { id: teamColour; implicitWidth: 4; implicitHeight: 28; radius: 2 }
                    TeamLogo { id: teamLogo; implicitWidth: 32; implicitHeight: 32 }
                    VStack {
                        spacing: 0
                        // A long name takes a second line, and shrinks rather than push the team out of the row.
                        Strong { id: driverNameText; wraps: true; Layout.maximumHeight: 32 }
                        Note { id: teamNameText; font.pixelSize: Theme.captionSize }
                    }
                    Label { id: timeText; Layout.preferredWidth: 84; horizontalAlignment: Text.AlignRight }
                    Title { id: pointsText; Layout.preferredWidth: 40; font.pixelSize: 18; horizontalAlignment: Text.AlignRight }
                }
            }
        }
    }
}
