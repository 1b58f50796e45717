import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    topInset: Theme.barHeight + Theme.gap
    bottomInset: Theme.barHeight + Theme.gap

    Script {
        type: "TyreSelectionScreen"
        fields: ({
            screenId: "PitWall.Stints.Title",
            defaultHudStatus: TabSet.RaceViews,
            hudStatusByContext: [{ contexts: [HudContext.AfterRace], status: TabSet.None }]
        })
    }

    HStack {
        anchors.fill: parent

        CardColumn {
            Layout.fillHeight: true
            padding: 12
            spacing: 4

            HStack {
                Layout.leftMargin: Theme.smallGap
                Layout.rightMargin: Theme.smallGap
                spacing: Theme.smallGap

                Caption { Layout.preferredWidth: 232; textKey: "PitWall.Stints.Driver" }
                Caption { id: stopsHeading; Layout.preferredWidth: 80; horizontalAlignment: Text.AlignHCenter }
                Caption { Layout.preferredWidth: 72; horizontalAlignment: Text.AlignHCenter; textKey: "PitWall.Stints.Life" }
                Caption { textKey: "PitWall.Stints.Laps" }
                Caption { id: lastLapText; Layout.preferredWidth: 96; horizontalAlignment: Text.AlignRight }
            }
            ItemStack { id: strategyList; Layout.fillWidth: true; Layout.fillHeight: true; spacing: 0; row: TyreStrategyRow {} }
        }
        CardColumn {
            Layout.preferredWidth: 264
            Layout.fillHeight: true
            padding: 20

            Caption { textKey: "Weekend.Compounds" }
            Note { id: compoundCarText; Layout.fillWidth: true; wrapMode: Text.Wrap }
            ItemStack {
                id: compoundList
                Layout.fillWidth: true
                Layout.fillHeight: true
                row: HStack {
                    Layout.fillHeight: true

                    Script { type: "TyreKeyRow"; fields: ({ tyreIcon: wheel.ring }) }
                    TyreWheel { id: wheel; implicitWidth: 80; implicitHeight: 80; Layout.fillHeight: true; Layout.preferredWidth: 80 }
                    VStack {
                        spacing: 2

                        Strong { id: nameText }
                        Note { id: lifeText }
                    }
                }
            }
        }
    }
}
