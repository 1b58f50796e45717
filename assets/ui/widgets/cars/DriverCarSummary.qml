import QtQuick
import QtQuick.Layouts
import Undercut

// A driver's car with its rank and parts.
CardButton {
    id: root

    Layout.fillWidth: true
    Layout.fillHeight: true
    chevron: false

    Script { type: "PersonCard" }
    Script { type: "DriverCarSummaryPanel"; fields: ({ levelSumText: levelSum.value, conditionText: condition.value }) }
    Script { type: "DriverCarSummary" }

    CardTint { id: teamTint; strength: 0.14 }
    VStack {
        anchors { fill: parent; margins: 20 }
        spacing: 12

        HStack {
            Layout.fillHeight: false

            PortraitHolder { id: portrait; implicitWidth: 76; implicitHeight: 76; showHelmet: false }
            VStack {
                spacing: 2

                Caption { id: titleText }
                // A long name takes a second line, and shrinks rather than take a third.
                Title { id: nameText; wraps: true; Layout.maximumHeight: Math.ceil(2.5 * font.pixelSize) }
                HStack {
                    spacing: Theme.smallGap

                    Note { Layout.fillWidth: false; textKey: "Cars.Verdict" }
                    GradeBadge { id: ratingLabel }
                }
            }
            Caption { Layout.fillWidth: false; textKey: "Cars.Rank"; horizontalAlignment: Text.AlignRight }  // The name gives way first.
            RatingRing { id: rankGauge; implicitWidth: 76; implicitHeight: 76 }
        }
        TintedTextureImage { id: textureImage; Layout.fillWidth: true; Layout.fillHeight: true; implicitHeight: 60 }
        CarPartStatusGrid { id: slotIcons }
        Divider {}
        HStack {
            Layout.fillHeight: false
            spacing: Theme.smallGap

            Fact { id: levelSum; textKey: "Cars.TotalLevel"; valueSize: Theme.titleSize }
            Fact { id: condition; textKey: "Part.Condition"; valueSize: Theme.titleSize }
            Button { id: detailButton; icon: "bolt"; textKey: "Cars.Chassis" }
            Button { id: partsButton; icon: "build"; textKey: "Cars.Parts" }
        }
    }
}
