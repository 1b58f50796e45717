import QtQuick
import Undercut

// An `EnumValueLabel`: a grade as a coloured pill.
Badge {
    id: root

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 24
    color: Theme.raised

    Script { type: "EnumValueLabel"; fields: ({ valueText: root.label, valueGraphic: root }) }
}
