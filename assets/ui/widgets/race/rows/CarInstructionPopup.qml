import QtQuick
import QtQuick.Layouts
import Undercut

Item {
    id: root

    z: panel.visible ? 1 : 0  // An open panel covers the other popups' buttons on its row.

    property real panelLeftmost: 0

    property alias buttons: buttons

    component Opener: ButtonBase {
        property alias captionKey: caption.textKey
        property alias label: label

        width: 68
        height: 84

        Caption { id: caption; x: 2; y: 8; width: 64; horizontalAlignment: Text.AlignHCenter; font.letterSpacing: 0.6 }
        // Two short lines where one long mode's name needs them, centred where a single line sits.
        Strong { id: label; x: 0; y: 51; width: 68; height: 31; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 13; wraps: true; lineHeight: 0.9 }
    }
    component Choice: CardToggle {
        id: choice

        property alias icon: glyph.name
        property alias textKey: name.textKey
        property alias hintKey: hint.textKey

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        implicitHeight: Math.max(62, hint.y + hint.implicitHeight + 9)
        color: checked ? Qt.tint(Theme.raised, Theme.withAlpha(Theme.accent, 0.12)) : Theme.raised

        Icon { id: glyph; x: 10; y: 10; size: 22; color: choice.checked ? Theme.accent : Theme.text }
        Strong { id: name; x: 38; y: 11; width: choice.width - 44 }
        // Two lines where four choices share the row.
        Note { id: hint; x: 10; y: 37; width: choice.width - 16; font.pixelSize: Theme.captionSize; wraps: true }
    }

    anchors.fill: parent

    Script {
        type: "CarInstructionPopup"
        fields: ({
            openerButton: styleButton, dismissButtons: [doneButton], styleText: styleButton.label, engineText: engineButton.label,
            doneText: doneButton.label,
            drivingStyles: [attack, neutral, conserve, superAttack], engineModes: [superOvertake, overtake, standard, lean]
        })
    }

    Row {
        id: buttons

        x: root.width - width - 92
        y: 38
        spacing: 6

        Opener { id: styleButton; captionKey: "Race.Row.Style"; DrivingStyleIcon { id: styleIcon; x: 21; y: 27; size: 26 } }
        Opener { id: engineButton; captionKey: "Race.Row.Engine"; FuelModeIcon { id: engineIcon; x: 21; y: 27; size: 26 } }
    }
    RowPopupPanel {
        id: panel

        // An unlocked choice stands beside the ordinary one while the car still runs that.
        width: (attack.visible && superAttack.visible) || (overtake.visible && superOvertake.visible) ? 600 : 520
        leftmost: root.panelLeftmost

        Caption { textKey: "Race.Orders.Style" }
        HStack {
            spacing: Theme.smallGap

            ToggleGroup {}
            Choice { id: conserve; icon: "keyboard_double_arrow_down"; textKey: "QZR_Simulation_DrivingStyle_BackUp"; hintKey: "Race.Orders.SavesTyres" }
            Choice { id: neutral; icon: "drag_handle"; textKey: "QZR_Simulation_DrivingStyle_Neutral"; hintKey: "Race.Orders.Balanced" }
            Choice { id: attack; icon: "keyboard_double_arrow_up"; textKey: "QZR_Simulation_DrivingStyle_Attack"; hintKey: "Race.Orders.WearsTyres" }
            Choice { id: superAttack; icon: "local_fire_department"; textKey: "QZR_Simulation_DrivingStyle_SuperAttack"; hintKey: "Race.Orders.WearsTyres" }
        }
        Caption { Layout.topMargin: Theme.smallGap; textKey: "Race.Orders.Engine" }
        HStack {
            spacing: Theme.smallGap

            ToggleGroup {}
            Choice { id: lean; icon: "eco"; textKey: "QZR_Simulation_FuelMode_Low"; hintKey: "Race.Orders.SavesFuel" }
            Choice { id: standard; icon: "speed"; textKey: "QZR_Simulation_FuelMode_Medium"; hintKey: "Race.Orders.SavesSomeFuel" }
            Choice { id: overtake; icon: "bolt"; textKey: "QZR_Simulation_FuelMode_Overtake"; hintKey: "Race.Orders.BurnsFuel" }
            Choice { id: superOvertake; icon: "rocket_launch"; textKey: "QZR_Simulation_FuelMode_SuperOvertake"; hintKey: "Race.Orders.BurnsFuel" }
        }
        HStack {
            Layout.topMargin: 4

            Paragraph { id: lockedNotice; textKey: "Race.Orders.Locked"; color: Theme.warning; font.pixelSize: Theme.smallSize; visible: false }
            Spacer { visible: !lockedNotice.visible }
            PrimaryButton { id: doneButton; implicitWidth: 157; textKey: "Race.Orders.Resume" }
        }
    }
}
