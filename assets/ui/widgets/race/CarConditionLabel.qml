import QtQuick
import Undercut

CarGauge {
    captionKey: "Race.Gauge.Car"
    note.textKey: "Race.Gauge.Condition"

    Script { type: "CarConditionLabel"; fields: ({ valueText: colourGraphic.value }) }

    GaugeDial {
        id: colourGraphic

        GaugeMark { id: warningObject }
    }
}
