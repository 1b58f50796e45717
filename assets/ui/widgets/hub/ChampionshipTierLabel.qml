import QtQuick
import QtQuick.Layouts
import Undercut

// A count for one tier, with the tier's icon and name.
VStack {
    Layout.preferredWidth: 1
    spacing: 2

    Script { type: "ChampionshipTierLabel" }

    HStack {
        spacing: Theme.smallGap
        Picture { id: tierIcon; implicitWidth: 52; implicitHeight: 52 }
        BigNumber { id: numberText; font.pixelSize: Theme.numberSize }
    }
    Note { id: tierNameText }
}
