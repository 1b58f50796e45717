import QtQuick
import Undercut

CarGauge {
    id: root

    captionKey: "Race.Gauge.Fuel"

    Script { type: "FuelGauge"; fields: ({ unitText: root.note, marginText: fuelBar.value }) }

    GaugeDial {
        id: fuelBar

        color: Theme.link

        GaugeMark { id: lowFuelWarning }
        GaugeMark { id: marginOkIcon; color: Theme.positive; icon: "check"; iconColor: Theme.darkText }
        GaugeMark { id: underBurnIcon; y: 36; color: Theme.raised; icon: "eco"; iconColor: Theme.positive }
        GaugeMark { id: overBurnIcon; y: 36; color: Theme.raised; icon: "local_fire_department"; iconColor: Theme.warning }
        // The engine mode, which sets how fast the fuel goes.
        Rectangle {
            x: -5
            y: 36
            width: 18
            height: 18
            radius: 9
            color: Theme.raised

            FuelModeIcon { id: fuelModeIcon; anchors.centerIn: parent; size: 13 }
        }
    }
}
