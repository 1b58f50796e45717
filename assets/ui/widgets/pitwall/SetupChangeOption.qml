import QtQuick
import QtQuick.Layouts
import Undercut

Item {
    id: root

    property alias history: history
    // From 1 (few, little) to 3.
    property int cornersClass: 2
    property int throttleClass: 2

    component Trait: HStack {
        property alias textKey: caption.textKey
        property alias bar: bar

        Note { id: caption; Layout.preferredWidth: 128 }
        Bar { id: bar; implicitHeight: 12; color: Theme.link }
    }

    Script {
        type: "SetupChangeOption"
        fields: ({
            barSliders: [cornering.bar, straights.bar, acceleration.bar, topSpeed.bar],
            cornersText: corners.value,
            throttleText: throttle.value
        })
    }

    GridLayout {
        anchors.fill: parent
        columns: 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        CardColumn {
            Layout.preferredWidth: 520
            spacing: 12

            Title { textKey: "PitWall.Aero.Title" }
            Hint { textKey: "PitWall.Aero.Hint" }
            Segmented {
                id: aeroToggles
                Layout.fillWidth: true

                Repeater { model: 5; Segment { objectName: "aero" + index; Layout.preferredWidth: 1; textKey: "PitWall.Aero." + (index + 1) } }
            }
            Trait { id: cornering; textKey: "PitWall.Setup.Cornering" }
            Trait { id: straights; textKey: "PitWall.Setup.Straights" }
        }
        CardColumn {
            spacing: 12

            Title { textKey: "PitWall.Gear.Title" }
            Hint { textKey: "PitWall.Gear.Hint" }
            Segmented {
                id: gearToggles
                Layout.fillWidth: true

                Repeater { model: 3; Segment { objectName: "gear" + index; Layout.preferredWidth: 1; textKey: "PitWall.Gear." + (index + 1) } }
            }
            Trait { id: acceleration; textKey: "PitWall.Setup.Acceleration" }
            Trait { id: topSpeed; textKey: "PitWall.Setup.TopSpeed" }
        }
        Card {
            Layout.preferredWidth: 520
            Layout.fillHeight: true

            HStack {
                anchors { fill: parent; margins: Theme.margin }

                VStack {
                    Layout.preferredWidth: 136
                    Layout.fillHeight: false
                    Layout.fillWidth: false
                    spacing: Theme.margin

                    BandedStat { id: corners; textKey: "Weekend.Corners"; band: root.cornersClass }
                    BandedStat { id: throttle; textKey: "Weekend.FullThrottle"; band: root.throttleClass }
                }
                CircuitImage { id: circuitImage; Layout.fillWidth: true; Layout.fillHeight: true }
            }
        }
        SetupHistoryList { id: history; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
