import QtQuick
import QtQuick.Layouts
import Undercut

// One rule of a championship.
TableRow {
    id: root

    enum Kind { Refuelling, CompoundChoices, DoublePoints, Incidents, SpecParts, Points, None }

    property int kind: 6 // A `ChampionshipRuleRow.Kind`.

    implicitHeight: 40
    spacing: Theme.smallGap

    Script { type: "ChampionshipRuleRow"; fields: ({ kind: root.kind }) }

    Icon { name: ["local_gas_station", "album", "looks_two", "flag", "settings", "emoji_events", ""][root.kind]; size: 20 }
    Note { id: labelText; Layout.fillWidth: false }
    // A long rule takes two lines rather than crowd out its name.
    Strong { id: valueText; Layout.fillHeight: true; wraps: true; font.pixelSize: Theme.smallSize; horizontalAlignment: Text.AlignRight }
}
