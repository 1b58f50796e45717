import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "PartChoiceScreen"; fields: ({ screenId: "Design.Title", defaultHudStatus: TabSet.Cars }) }

    GridLayout {
        id: tiles

        anchors.fill: parent
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        PartDesignTile { partType: PartType.Brakes }
        PartDesignTile { partType: PartType.Suspension }
        PartDesignTile { partType: PartType.RearWing }
        PartDesignTile { partType: PartType.FrontWing }
        PartDesignTile { partType: PartType.Gearbox }
        PartDesignTile { partType: PartType.Engine }
    }
}
