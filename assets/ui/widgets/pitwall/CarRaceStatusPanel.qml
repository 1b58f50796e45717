import QtQuick
import QtQuick.Layouts
import Undercut

Card {
    id: root

    // A picture beside a caption, a value and a note; the children are the picture.
    component Reading: HStack {
        default property alias picture: frame.data
        property alias textKey: caption.textKey
        property alias value: value
        property alias note: note
        property int pictureSize: 64

        Layout.preferredWidth: 1
        Layout.fillWidth: true
        spacing: 12
        data: [
            Item { id: frame; implicitWidth: 64; implicitHeight: pictureSize },
            VStack {
                spacing: 2

                Caption { id: caption }
                Strong { id: value }
                Note { id: note; visible: text !== "" }
            }
        ]
    }
    component Setting: VStack {
        property alias textKey: caption.textKey
        property alias value: value
        property alias bar: bar

        Layout.preferredWidth: 1
        spacing: 6

        HStack {
            Caption { id: caption }
            Strong { id: value; horizontalAlignment: Text.AlignRight }
        }
        Bar { id: bar; color: Theme.link }
    }

    Script {
        type: "CarRaceStatusPanel"
        fields: ({
            lapTimeText: lap.value, gapText: gap.value,
            tyreIcon: wheel.ring, compoundText: tyres.value, tyreLifeText: tyres.note,
            fuelLapsText: fuel.value, fuelReachText: fuel.note,
            aeroText: wings.value, gearText: gears.value, setupSliders: [wings.bar, gears.bar],
            drivingStyleText: driving.value, fuelModeText: engine.value
        })
    }
    CardTint { id: teamTint }

    PortraitHolder {
        id: portrait
        anchors { right: parent.right; rightMargin: Theme.smallGap; bottom: line.top }
        width: Math.min(line.y - Theme.gap, root.width * 0.56)
        height: width
    }
    VStack {
        anchors { left: parent.left; top: parent.top; bottom: line.top; margins: Theme.margin; bottomMargin: Theme.gap }
        width: 200
        spacing: 0

        Caption { id: seatText }
        Title { id: nameText }
        Spacer {}
        HStack {
            spacing: Theme.smallGap

            BigNumber { id: positionText; Layout.fillWidth: false; Layout.alignment: Qt.AlignBaseline }
            Note { Layout.alignment: Qt.AlignBaseline; textKey: "PitWall.Grid.Place" }
        }
        Spacer {}
        HStack {
            Layout.fillHeight: false
            Layout.maximumWidth: 184

            Stat { id: lap; textKey: "PitWall.Grid.Lap"; valueSize: Theme.textSize }
            Stat { id: gap; textKey: "PitWall.Grid.Gap"; valueSize: Theme.textSize }
        }
    }
    Divider { id: line; anchors { bottom: plan.top; bottomMargin: 20 } width: parent.width }
    GridLayout {
        id: plan
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        columns: 2
        rowSpacing: 20 + Math.max(0, root.height - 544) / 12
        columnSpacing: Theme.gap

        Reading { id: tyres; textKey: "Race.Gauge.Tyres"; TyreWheel { id: wheel; anchors.fill: parent } }
        Reading {
            id: fuel
            textKey: "Race.Gauge.Fuel"

            Ring { id: fuelGauge; anchors.fill: parent; color: Theme.link; Icon { anchors.centerIn: parent; name: "local_gas_station" } }
        }
        Reading { id: driving; textKey: "PitWall.Grid.Style"; pictureSize: 40; DrivingStyleIcon { id: drivingStyleIcon; anchors.centerIn: parent; size: 32 } }
        Reading { id: engine; textKey: "PitWall.Grid.Engine"; pictureSize: 40; FuelModeIcon { id: fuelModeIcon; anchors.centerIn: parent; size: 32 } }
        Setting { id: wings; textKey: "PitWall.Aero.Title" }
        Setting { id: gears; textKey: "PitWall.Gear.Title" }
        Button { id: controlButton; Layout.columnSpan: 2; Layout.fillWidth: true; icon: "tune"; textKey: "PitWall.Grid.Change" }
    }
}
