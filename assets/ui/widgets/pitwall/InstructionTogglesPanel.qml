import QtQuick
import QtQuick.Layouts
import Undercut

VStack {
    component Choice: CardToggle {
        id: choice

        property string icon
        property alias title: title
        property alias textKey: title.textKey
        property alias hintKey: hint.textKey

        Layout.fillWidth: true
        Layout.fillHeight: true

        HStack {
            anchors { fill: parent; margins: Theme.gap }

            Icon { name: choice.icon; size: 40; color: choice.checked ? Theme.accent : Theme.quietText }
            VStack {
                spacing: 4

                Title { id: title }
                Hint { id: hint; Layout.preferredHeight: -1; fontSizeMode: Text.FixedSize; font.pixelSize: Theme.smallSize }
            }
        }
    }
    component Choices: HStack {
        Layout.fillHeight: true
        Layout.preferredHeight: 1
        spacing: 12

        ToggleGroup {}
    }

    spacing: Theme.smallGap

    Script {
        type: "InstructionTogglesPanel"
        fields: ({
            drivingStyles: [attack, neutral, backUp, superAttack],
            engineModes: [superOvertake, overtake, medium, low],
            teamOrders: [race, letPass],
            letPassTitle: letPass.title
        })
    }

    Caption { textKey: "PitWall.Style.Title" }
    Choices {
        Choice { id: backUp; icon: "keyboard_double_arrow_down"; textKey: "QZR_Simulation_DrivingStyle_BackUp"; hintKey: "PitWall.Style.BackUp" }
        Choice { id: neutral; icon: "drag_handle"; textKey: "QZR_Simulation_DrivingStyle_Neutral"; hintKey: "PitWall.Style.Neutral" }
        Choice { id: attack; icon: "keyboard_double_arrow_up"; textKey: "QZR_Simulation_DrivingStyle_Attack"; hintKey: "PitWall.Style.Attack" }
        Choice { id: superAttack; icon: "local_fire_department"; textKey: "QZR_Simulation_DrivingStyle_SuperAttack"; hintKey: "PitWall.Style.SuperAttack" }
    }
    HStack {
        Layout.topMargin: Theme.smallGap

        Caption { textKey: "PitWall.Engine.Title" }
        Caption { id: lockedIndicator; textKey: "PitWall.Engine.Locked"; color: Theme.warning; horizontalAlignment: Text.AlignRight }
    }
    Choices {
        Choice { id: low; icon: "eco"; textKey: "QZR_Simulation_FuelMode_Low"; hintKey: "PitWall.Engine.Low" }
        Choice { id: medium; icon: "speed"; textKey: "QZR_Simulation_FuelMode_Medium"; hintKey: "PitWall.Engine.Medium" }
        Choice { id: overtake; icon: "bolt"; textKey: "QZR_Simulation_FuelMode_Overtake"; hintKey: "PitWall.Engine.Overtake" }
        Choice { id: superOvertake; icon: "rocket_launch"; textKey: "QZR_Simulation_FuelMode_SuperOvertake"; hintKey: "PitWall.Engine.SuperOvertake" }
    }
    Caption { textKey: "PitWall.Order.Title"; Layout.topMargin: Theme.smallGap }
    Choices {
        Choice { id: race; icon: "sports_score"; textKey: "PitWall.Order.Race"; hintKey: "PitWall.Order.Race.Hint" }
        Choice { id: letPass; icon: "swap_horiz"; hintKey: "PitWall.Order.LetPass.Hint" }
    }
}
