import QtQuick
import Undercut

// A gain or a loss; nothing for no change, unless `showZero` is set.
Row {
    id: root

    property bool showZero: false
    property int size: Theme.textSize

    Script { type: "AmountDeltaText"; fields: ({ showZero: root.showZero }) }
    SignedAmountText { id: positiveText; visible: false; font.pixelSize: root.size }
    SignedAmountText { id: negativeText; visible: false; font.pixelSize: root.size }
}
