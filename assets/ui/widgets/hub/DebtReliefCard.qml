import QtQuick
import QtQuick.Layouts
import Undercut

// Someone on the payroll, who can be ticked to be let go.
CardToggle {
    id: root

    Layout.fillWidth: true
    implicitHeight: 280
    color: checked ? Theme.raised : "#0cffffff"

    Script { type: "DebtReliefCard"; fields: ({ wageText: wage.value }) }
    Script { type: "ToggleAnimator"; fields: ({ onState: "Pulse", offState: "Idle" }) }
    PulseAnimator { id: animator; strength: 0.04 }

    VStack {
        anchors { fill: parent; margins: 12 }
        spacing: Theme.smallGap
        PortraitHolder { id: portrait; Layout.fillWidth: true; Layout.fillHeight: true; opacity: root.checked ? 0.45 : 1 }
        VStack {
            spacing: 0
            Strong { id: nameText; horizontalAlignment: Text.AlignHCenter }
            Note { id: roleText; horizontalAlignment: Text.AlignHCenter }
        }
        Stat { id: wage; textKey: "Debt.Relief.Wage"; horizontalAlignment: Text.AlignHCenter }
    }
    Icon {
        anchors { top: parent.top; right: parent.right; margins: Theme.smallGap }
        name: root.checked ? "check_box" : "check_box_outline_blank"
        color: root.checked ? Theme.accent : Theme.quietText
    }
}
