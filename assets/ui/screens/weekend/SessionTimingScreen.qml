import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    component Heading: Caption { horizontalAlignment: Text.AlignRight }

    readonly property int stagger: 16

    topInset: Theme.barHeight + Theme.smallGap
    bottomInset: Theme.barHeight + Theme.gap + stagger

    Script { type: "SessionTimingScreen"; fields: ({ screenId: "Grid.Title" }) }
    VStack {
        anchors.fill: parent
        spacing: 0

        HStack {
            Layout.fillHeight: false

            Repeater {
                model: 2

                // Each caption ends where its column's cells end: a caption's box takes in the gap before its cell,
                // so that a long word has room before it wraps. The standings caption is wider than its column and
                // reaches left, so the best lap keeps that gap free and wraps within its own column.
                TableHeader {
                    spacing: 0
                    Heading { id: standingHeading; textKey: "Grid.Standing" }
                    Heading {
                        id: bestLapHeading
                        Layout.leftMargin: Theme.smallGap
                        Layout.preferredWidth: 84
                        wraps: true
                        textKey: "Result.BestLap"
                    }
                    Heading { id: tyresHeading; Layout.preferredWidth: Theme.smallGap + 48; textKey: "Tab.Tyres" }
                }
            }
        }
        ItemStack {
            id: rows
            Layout.fillHeight: true
            columns: 2
            columnSpacing: Theme.gap
            row: TableRow {
                id: slot

                property bool staggered // The even places start a little further back.

                Layout.fillHeight: true
                spacing: Theme.smallGap
                color: highlighted ? Theme.raised : Theme.card
                transform: Translate { y: slot.staggered ? root.stagger : 0 }

                Script { type: "SessionTimingRow" }
                Title { id: positionText; Layout.preferredWidth: 44; font.pixelSize: 18 }
                PortraitHolder { id: portrait; Layout.alignment: Qt.AlignBottom; Layout.bottomMargin: 1; implicitWidth: implicitHeight; implicitHeight: root.height > 840 ? 58 : 44 }
                VStack {
                    spacing: 0
                    Strong { id: driverNameText }
                    Note { id: teamNameText; font.pixelSize: Theme.captionSize }
                }
                TintedTextureImage { id: teamImage; implicitWidth: 124; implicitHeight: 36 }
                Note { id: standingText; Layout.preferredWidth: 36; horizontalAlignment: Text.AlignRight }
                Strong { id: timeText; Layout.preferredWidth: 84; horizontalAlignment: Text.AlignRight }
                TyreCompoundIcon { id: compoundImage; Layout.leftMargin: 14; size: 34; raisedBackground: slot.highlighted }
            }
        }
    }
}
