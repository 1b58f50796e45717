import QtQuick
import QtQuick.Layouts
import Undercut

// The three chassis stats side by side, each with what a change of parts has done to it.
HStack {
    component StatChange: Rectangle {
        id: cell

        property alias textKey: caption.textKey
        property alias sign: glyph.name
        readonly property var wiring: ({
            changeObject: change, increaseArrow: won, decreaseArrow: lost, oldTotalText: before, newTotalText: after
        })

        Layout.fillWidth: true
        implicitHeight: 56
        radius: Theme.controlRadius
        color: "#0affffff"

        VStack {
            anchors { fill: parent; margins: 6; leftMargin: 8 }
            spacing: 0

            Caption { id: caption; font.letterSpacing: 0 }  // Three cells share a narrow row.
            HStack {
                spacing: 4

                Icon { id: glyph; size: 20; color: Theme.accent }
                HStack {
                    id: change

                    Layout.fillWidth: false
                    spacing: 2

                    Note { id: before; Layout.fillWidth: false }
                    Icon { name: "arrow_forward"; size: 14 }
                }
                Strong { id: after; font.pixelSize: 18 }
                Icon { id: won; name: "lock_open"; size: 20; color: Theme.positive }
                Icon { id: lost; name: "lock"; size: 20; color: Theme.negative }
            }
        }
    }

    spacing: Theme.smallGap

    Script { type: "CarPartComparison"; fields: ({ rows: [efficiency.wiring, power.wiring, control.wiring] }) }

    StatChange { id: efficiency; textKey: "Chassis.Stat.Efficiency"; sign: "eco" }
    StatChange { id: power; textKey: "Chassis.Stat.Power"; sign: "bolt" }
    StatChange { id: control; textKey: "Chassis.Stat.Control"; sign: "control_camera" }
}
