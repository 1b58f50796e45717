import QtQuick
import Undercut

// A `RatingGauge` as a bar. Give it a label as `ordinal` to have the position written.
Bar {
    id: root

    property Item ordinal: null

    Script { type: "RatingGauge"; fields: ({ fillImage: root, text: root.ordinal }) }
}
