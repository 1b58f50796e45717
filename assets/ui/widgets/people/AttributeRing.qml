import QtQuick
import Undercut

// A `ValueStepper` as a ring around its value.
Item {
    id: root

    property int size: 56

    implicitWidth: size
    implicitHeight: size

    Script { type: "ValueStepper" }

    RatingRing { id: valueGauge; anchors.centerIn: parent; width: root.size; height: width; showsOrdinal: false }
    Title { id: valueText; anchors.centerIn: parent; font { pixelSize: root.size * 0.34; weight: Font.ExtraBold } }
}
