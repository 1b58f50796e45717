import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    component StopRow: HStack {
        property alias icon: glyph.name
        property alias textKey: caption.textKey
        property alias time: time

        spacing: Theme.smallGap

        Icon { id: glyph; size: 16 }
        Note { id: caption }
        Strong { id: time; Layout.preferredWidth: 64; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.smallSize }
    }

    readonly property var tyreTab: ({ targetObject: planSection, labelKey: "Tab.Tyres", icon: "tire_repair" })
    readonly property var planTab: ({ targetObject: planSection, labelKey: "PitWall.Tab.Plan", icon: "tire_repair" })
    readonly property var setupTab: ({ targetObject: setupSection, labelKey: "PitWall.Tab.Setup", icon: "tune" })
    readonly property var instructionTab: ({ targetObject: instructionToggles, labelKey: "PitWall.Tab.Instructions", icon: "headset_mic" })

    Script {
        type: "RaceControlPanel"
        fields: ({
            screenId: "PitWall.Title.Stop",
            sections: [planSection, setupSection, instructionToggles],
            singleSectionObject: instructionToggles,
            runLogList: setupSection.history,
            crewTimeText: crewRow.time,
            pitOptions: [
                { option: tyreOption, row: tyreRow, timeText: tyreRow.time },
                { option: fuelOption, row: fuelRow, timeText: fuelRow.time },
                { option: repairOption, row: repairRow, timeText: repairRow.time },
                { option: setupSection, row: setupRow, timeText: setupRow.time }
            ]
        })
    }
    Script {
        type: "HudContextObjects"
        fields: ({
            defaultTabs: [root.planTab, root.setupTab, root.instructionTab],
            contextTabSets: [
                { contexts: [HudContext.Qualifying], tabs: [root.tyreTab, root.setupTab] },
                { contexts: [HudContext.Screen], tabs: [root.instructionTab] }
            ]
        })
    }

    HStack {
        anchors.fill: parent

        VStack {
            Layout.preferredWidth: 288
            Layout.fillWidth: false

            RaceDriverCard { id: driverCard; Layout.fillWidth: true; Layout.fillHeight: true }
            CardColumn {
                id: stopCard
                Layout.preferredHeight: 264
                padding: Theme.gap
                spacing: 4

                Caption { id: stopCaption }
                BigNumber {
                    id: stopTimeLabel
                    font.pixelSize: 40
                    transformOrigin: Item.Left
                    PulseAnimator { id: stopTimeAnimator; strength: 0.08 }
                }
                StopRow { id: crewRow; icon: "groups"; textKey: "PitWall.Stop.Crew" }
                StopRow { id: tyreRow; icon: "tire_repair"; textKey: "Race.Gauge.Tyres" }
                StopRow { id: fuelRow; icon: "local_gas_station"; textKey: "Race.Gauge.Fuel" }
                StopRow { id: repairRow; icon: "build"; textKey: "PitWall.Repair.Title" }
                StopRow { id: setupRow; icon: "tune"; textKey: "PitWall.Tab.Setup" }
                Hint { id: stopNote; Layout.fillHeight: true; verticalAlignment: Text.AlignBottom }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VStack {
                id: planSection
                anchors.fill: parent

                TyreChoiceOption { id: tyreOption; Layout.fillWidth: true; Layout.fillHeight: true }
                HStack {
                    Layout.preferredHeight: Math.round(planSection.height * 0.39)
                    Layout.fillHeight: false

                    PitLapToggleGroup { id: runLength; Layout.preferredWidth: 360; Layout.fillHeight: true }
                    PitFuelOption { id: fuelOption; Layout.preferredWidth: repairOption.visible ? 268 : 360; Layout.fillHeight: true }
                    RepairOption { id: repairOption; Layout.preferredWidth: 244; Layout.fillHeight: true }
                    CardColumn {
                        Layout.fillHeight: true
                        padding: Theme.gap
                        spacing: Theme.smallGap

                        Caption { textKey: "PitWall.Forecast.Title" }
                        WeatherForecastPanel { id: weatherPanel; Layout.fillHeight: true }
                    }
                }
            }
            SetupChangeOption { id: setupSection; anchors.fill: parent; visible: false }
            InstructionTogglesPanel { id: instructionToggles; anchors.fill: parent; visible: false }
        }
    }
}
