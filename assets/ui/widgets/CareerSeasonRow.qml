import QtQuick
import QtQuick.Layouts
import Undercut

// Year, team, wins, podiums and points; `CareerSeasonHeader` has their captions.
RowButton {
    Script { type: "CareerSeasonRow" }
    Note { id: yearText; Layout.preferredWidth: 48 }
    Strong { id: teamText }
    Icon { id: titleMarker; name: "emoji_events"; size: 20; color: Theme.accent }
    Label { id: winsText; Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }
    Label { id: podiumsText; Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }
    Strong { id: pointsText; Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }
}
