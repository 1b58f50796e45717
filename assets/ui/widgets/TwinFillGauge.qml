import QtQuick
import QtQuick.Layouts
import Undercut

// An `AnimatedFillGauge`: two named bars that fill one after the other.
GridLayout {
    property alias firstKey: firstName.textKey
    property alias secondKey: secondName.textKey

    columns: 3
    rowSpacing: Theme.smallGap
    columnSpacing: Theme.gap

    Script { type: "AnimatedFillGauge" }
    Caption { id: firstName; Layout.preferredWidth: 120 }
    Bar { id: firstFill; implicitHeight: 12 }
    Title { id: firstText; Layout.preferredWidth: 36; horizontalAlignment: Text.AlignRight }
    Caption { id: secondName; Layout.preferredWidth: 120 }
    Bar { id: secondFill; implicitHeight: 12 }
    Title { id: secondText; Layout.preferredWidth: 36; horizontalAlignment: Text.AlignRight }
}
