import QtQuick
import Undercut

CarGauge {
    id: root

    property bool atRisk

    captionKey: "Race.Gauge.Car"
    note.color: atRisk ? Theme.warning : Theme.quietText

    Script { type: "CarConditionLabel"; fields: ({ outlookText: root.note, valueText: colourGraphic.value }) }

    GaugeDial {
        id: colourGraphic

        GaugeMark { id: warningObject }
    }
}
