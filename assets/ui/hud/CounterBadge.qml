import QtQuick
import Undercut

// How many of some things are new to the player: give `counters` from `GameCounter`.
Badge {
    id: root

    property var counters: []
    property bool hideAfterSeason

    Script {
        type: "ChampionshipProgressBadge"
        fields: ({ countText: root.label, counterKeys: root.counters, hideAfterSeason: root.hideAfterSeason })
    }
}
