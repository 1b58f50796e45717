import QtQuick
import Undercut

// A championship's icon and name, three wide to one high.
Picture {
    implicitWidth: 240
    implicitHeight: 80

    Script { type: "ChampionshipLogoImage" }
}
