import QtQuick
import QtQuick.Layouts
import Undercut

// The six parts of a car, each with its level and rank.
GridLayout {
    Layout.fillHeight: false
    columns: 2
    rowSpacing: 4
    columnSpacing: Theme.margin

    CarPartStatusIcon { partType: PartType.Engine }
    CarPartStatusIcon { partType: PartType.Gearbox }
    CarPartStatusIcon { partType: PartType.Brakes }
    CarPartStatusIcon { partType: PartType.Suspension }
    CarPartStatusIcon { partType: PartType.FrontWing }
    CarPartStatusIcon { partType: PartType.RearWing }
}
