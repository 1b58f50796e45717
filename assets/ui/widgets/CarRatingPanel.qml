import QtQuick
import QtQuick.Layouts
import Undercut

// How kind the player's car is to its tyres and its fuel.
GridLayout {
    columns: 5
    rowSpacing: 12
    columnSpacing: 12

    Script {
        type: "CarRatingPanel"
        fields: ({
            tyres: { bar: tyreBar, graphic: tyreBar, word: tyreWord, percentage: tyreShare },
            fuel: { bar: fuelBar, graphic: fuelBar, word: fuelWord, percentage: fuelShare }
        })
    }
    Icon { name: "donut_large"; size: 20 }
    Note { textKey: "Widget.CarRating.Tyres"; Layout.preferredWidth: 112 }
    Bar { id: tyreBar; implicitWidth: 40 }
    Strong { id: tyreWord; Layout.preferredWidth: 68 }
    Note { id: tyreShare; Layout.preferredWidth: 40; horizontalAlignment: Text.AlignRight }
    Icon { name: "local_gas_station"; size: 20 }
    Note { textKey: "Widget.CarRating.Fuel"; Layout.preferredWidth: 112 }
    Bar { id: fuelBar; implicitWidth: 40 }
    Strong { id: fuelWord; Layout.preferredWidth: 68 }
    Note { id: fuelShare; Layout.preferredWidth: 40; horizontalAlignment: Text.AlignRight }
}
