import QtQuick
import QtQuick.Layouts
import Undercut

// One place in a ranking, marked when it is the player's.
RowButton {
    highlighted: highlightObject.visible
    spacing: Theme.smallGap

    Script { type: "RankingRowButton" }
    Strong { id: positionText; Layout.preferredWidth: 44; horizontalAlignment: Text.AlignRight }
    Rectangle { id: colourGraphic; implicitWidth: 4; implicitHeight: 20; radius: 2 }
    Label { id: nameText }
    Icon { id: highlightObject; visible: false; name: "person"; size: 18; color: Theme.accent }
}
