import QtQuick
import QtQuick.Layouts
import Undercut

Card {
    Script { type: "SetupHistoryList" }

    VStack {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 4

        TableHeader {
            spacing: Theme.smallGap

            Caption { Layout.preferredWidth: 64; textKey: "Race.Gauge.Tyres" }
            Caption { Layout.preferredWidth: 88; textKey: "PitWall.Aero.Title" }
            Caption { Layout.preferredWidth: 76; textKey: "PitWall.Gear.Title" }
            Caption { horizontalAlignment: Text.AlignRight; textKey: "PitWall.History.Lap" }
        }
        ItemList {
            id: runs
            row: TableRow {
                id: run

                spacing: Theme.smallGap

                Item {
                    Layout.preferredWidth: 64
                    implicitHeight: 32

                    TyreCompoundIcon { id: tyreIcon; size: 32; raisedBackground: run.highlighted }
                    // How much of the set was left at the end of the run.
                    LevelIcon { id: wearIcon; x: 38; y: 8; width: 18; height: 18 }
                }
                Label { id: aeroText; Layout.preferredWidth: 88; font.pixelSize: Theme.smallSize }
                Label { id: gearText; Layout.preferredWidth: 76; font.pixelSize: Theme.smallSize }
                Strong { id: lapTimeText; horizontalAlignment: Text.AlignRight }
                Script { type: "SetupHistoryRow" }
            }
        }
    }
    EmptyState { id: emptyNotice; icon: "timer"; textKey: "PitWall.History.Empty"; visible: false }
}
