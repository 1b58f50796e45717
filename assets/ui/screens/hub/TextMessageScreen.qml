import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "TextMessageScreen"; fields: ({ screenId: "Tab.Rankings", defaultHudStatus: TabSet.Season }) }

    HStack {
        id: panel
        anchors.fill: parent

        Script { type: "TeamRankingPanel"; fields: ({ modeToggles: [carsToggle, staffToggle, driversToggle], rows: list }) }

        CardColumn {
            Layout.preferredWidth: 392
            Layout.fillHeight: true
            Segmented {
                Layout.fillWidth: true
                Segment { id: carsToggle; textKey: "Tab.Cars"; checked: true }
                Segment { id: driversToggle; textKey: "Tab.Drivers" }
                Segment { id: staffToggle; textKey: "Tab.Staff" }
            }
            Spacer {}
            RatingRing { id: gauge; Layout.alignment: Qt.AlignHCenter; implicitWidth: 232; implicitHeight: 232 }
            VStack {
                spacing: 2
                Caption { id: titleText; horizontalAlignment: Text.AlignHCenter }
                BigNumber { id: rankText; font.pixelSize: Theme.numberSize; horizontalAlignment: Text.AlignHCenter }
            }
            Paragraph { id: adviceText; color: Theme.quietText; font.pixelSize: Theme.smallSize; horizontalAlignment: Text.AlignHCenter }
            Spacer {}
        }
        CardColumn {
            Layout.fillHeight: true
            padding: Theme.gap
            spacing: Theme.smallGap
            Caption { textKey: "Rankings.Strength"; horizontalAlignment: Text.AlignRight }
            ItemStack {
                id: list
                Layout.fillHeight: true
                flow: GridLayout.TopToBottom
                rows: 10
                columnSpacing: Theme.gap
                row: RankingRowButton {
                    Layout.fillHeight: true
                    Script { type: "TeamRankingRow" }
                    TeamLogo { id: teamLogo; implicitWidth: 36; implicitHeight: 36 }
                    PortraitHolder { id: portrait; implicitWidth: 40; implicitHeight: 40 }
                    Bar { id: strengthBar; Layout.preferredWidth: portrait.visible ? 72 : 360; implicitHeight: 10 }
                }
            }
        }
    }
}
