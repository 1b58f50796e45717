import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "DriverDetailScreen"; fields: frame.sharedFields }

    DriverFrame {
        id: frame
        card.moreFields: ({ marketabilityPips: marketability, growthText: growth.value })

        GridLayout {
            anchors.fill: parent
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            CardColumn {
                Layout.fillHeight: true
                padding: 20
                spacing: Theme.smallGap
                Caption { textKey: "Driver.Attributes" }
                DriverStatStepper { id: attributes; large: true }
                Note { textKey: "Driver.Attributes.Legend" }
            }
            Card {
                Layout.preferredWidth: 272
                Layout.fillHeight: true

                EmptyState { id: notOwnDriverObject; visible: false; icon: "lock"; textKey: "Development.NotOurs" }
                EmptyState { id: noDevelopmentObject; visible: false; icon: "verified"; textKey: "Development.Complete" }
                VStack {
                    id: developmentPanel
                    anchors { fill: parent; margins: 20 }
                    spacing: 12

                    Caption { textKey: "Development.Points" }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        DevelopmentRing { id: developmentGauge; anchors.centerIn: parent; width: Math.min(parent.width, parent.height, 184); height: width }
                        BigNumber { id: bankedPointsText; anchors.centerIn: parent }
                    }
                    Paragraph { color: Theme.quietText; font.pixelSize: Theme.smallSize; horizontalAlignment: Text.AlignHCenter; textKey: "Development.Hint" }
                    Button { id: improveButton; Layout.fillWidth: true; textKey: "Development.Spend"; icon: "trending_up" }
                }
            }
            CardColumn {
                Layout.preferredHeight: 160
                padding: Theme.gap
                spacing: Theme.smallGap
                Caption { textKey: "Driver.Modifiers" }
                ItemList { id: modifiers; emptyKey: "Driver.Modifiers.Empty"; emptyIcon: "tune"; row: ModifierRow { implicitHeight: 32 } }
            }
            CardColumn {
                Layout.preferredWidth: 272
                Layout.preferredHeight: 160
                padding: 20
                spacing: Theme.smallGap
                Caption { textKey: "Driver.Modifier.Marketability" }
                PipBar { id: marketability; maximum: 3; pipSize: Qt.size(32, 10) }
                Spacer {}
                Stat { id: growth; textKey: "Driver.Growth" }
            }
        }
    }
}
