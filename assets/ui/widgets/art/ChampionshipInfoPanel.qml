import QtQuick
import QtQuick.Layouts
import Undercut

// A championship's name, size and rules; about 400 high.
CardColumn {
    id: root

    property int tier: 3 // 0 to 2 fills the panel from that tier's series.

    Script { type: "ChampionshipInfoPanel"; fields: ({ tier: root.tier }) }

    HStack {
        ChampionshipIconImage { id: iconImage; implicitWidth: 72; implicitHeight: 72 }
        VStack {
            spacing: 2

            Caption { id: tierText }
            Title { id: nameText }
            HStack {
                Note { id: eventsText; Layout.preferredWidth: 80 }
                Note { id: teamsText }
            }
        }
    }
    VStack {
        id: ruleRows
        spacing: 4

        Repeater { model: 6; ChampionshipRuleRow { kind: index } }
    }
}
