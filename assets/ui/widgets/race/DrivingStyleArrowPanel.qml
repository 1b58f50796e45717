import QtQuick
import Undercut

CarGauge {
    id: root

    captionKey: "Race.Gauge.Tyres"
    // A long compound name reaches to the left, away from the fuel gauge's note.
    note.x: note.implicitWidth > root.width ? -14 : -7

    Script { type: "DrivingStyleArrowPanel"; fields: ({ tyreNameText: root.note, conditionText: tyreIcon.value }) }

    GaugeDial {
        id: tyreIcon

        Script { type: "TyreCompoundIcon"; fields: ({ graphic: tyreIcon }) }

        GaugeMark { id: wornWarning }
        GaugeMark {
            y: 36
            color: arrow.visible ? Theme.raised : "transparent"
            icon: ""
            visible: true

            DrivingStyleIcon { id: arrow; anchors.centerIn: parent; size: 14 }
        }
    }
}
