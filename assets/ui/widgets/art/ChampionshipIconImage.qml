import QtQuick
import Undercut

// A championship's icon; the large one has laurels.
Picture {
    id: root

    property bool large

    implicitWidth: large ? 160 : 48
    implicitHeight: large ? 160 : 48

    Script { type: "ChampionshipIconImage"; fields: ({ large: root.large }) }
}
