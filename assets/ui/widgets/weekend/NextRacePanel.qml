import QtQuick
import QtQuick.Layouts
import Undercut

// A card about the circuit of the player's next race; from 520 by 440.
CardColumn {
    id: root

    // Set by the behaviour, from 0 to 4.
    property int tyreWear
    property int fuelUse

    Script { type: "NextRacePanel"; fields: ({ lapsText: laps.value, tyreWearText: wear.value, fuelUseText: fuel.value }) }
    VStack {
        spacing: 4
        Caption { id: roundText }
        CircuitHeading { id: heading; titleSize: Theme.numberSize }
    }
    HStack {
        Layout.fillHeight: true
        spacing: Theme.margin

        CircuitImage { id: circuitImage; Layout.fillWidth: true; Layout.fillHeight: true }
        VStack {
            Layout.preferredWidth: 144
            Layout.fillWidth: false

            Stat { id: laps; textKey: "Weekend.Laps"; valueSize: Theme.numberSize }
            BandedStat { id: wear; textKey: "Weekend.TyreWear"; band: root.tyreWear + 1; bandCount: 5 }
            BandedStat { id: fuel; textKey: "Weekend.FuelUse"; band: root.fuelUse + 1; bandCount: 5 }
        }
    }
    Divider {}
    HStack {
        Layout.fillHeight: false

        KeyPartIcons { id: keyParts }
        VStack {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop
            spacing: Theme.smallGap

            Caption { textKey: "Weekend.Compounds" }
            ItemStack { id: compoundList; columns: -1; spacing: 6; row: TyreCompoundIcon { size: 44 } }
        }
    }
}
