import QtQuick
import QtQuick.Layouts
import Undercut

// A driver's six attributes. Given more height than it needs, it spreads them out.
VStack {
    id: root

    property bool editable: false
    property bool showsBonus: true
    property bool large: false

    spacing: 4

    Script { type: "DriverStatStepper"; fields: ({ steppers: root }) }

    Repeater {
        model: 6
        ValueStepper {
            Layout.fillHeight: true
            Layout.maximumHeight: 88
            editable: root.editable
            showsBonus: root.showsBonus
            tinted: root.large
            titleWidth: root.large ? 120 : 100
            barHeight: root.large ? 14 : 8
            valueSize: root.large ? Theme.titleSize : Theme.textSize
        }
    }
}
