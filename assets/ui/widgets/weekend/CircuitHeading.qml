import QtQuick
import Undercut

// A race's name over its flag and country.
VStack {
    id: root

    property int titleSize: Theme.titleSize

    spacing: 4

    Script { type: "CircuitHeading" }
    Title { id: titleText; font { pixelSize: root.titleSize; weight: Font.ExtraBold } }
    HStack {
        spacing: Theme.smallGap
        CountryFlagImage { id: flag; implicitWidth: 30; implicitHeight: 20 }
        Label { id: countryText; color: Theme.quietText }
    }
}
